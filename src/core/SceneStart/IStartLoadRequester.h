#pragma once
// A load the start scene waits for before the game scene: the new-version stage starts every
// requester, in ascending Order, and waits for all of them.
#include <functional>

class IStartLoadRequester {
public:
    virtual ~IStartLoadRequester() = default;
    virtual int Order() const = 0;
    // `completeCallback` is called once, when everything the requester loads is there (it may
    // be called before StartLoad returns).
    virtual void StartLoad(std::function<void()> completeCallback) = 0;
};
