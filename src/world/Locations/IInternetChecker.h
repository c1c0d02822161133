#pragma once
// Whether the device can reach the network; the content layer provides it through the
// container. Without one the network counts as reachable.
class IInternetChecker {
public:
    virtual ~IInternetChecker() = default;
    virtual bool IsInternetReachable() const = 0;
};
