#pragma once
// The shared loader of the content bundle that holds the windows made at run time.
#include <functional>
#include <memory>

#include "data/Utility/IDataLoader.h"

class IWindowsBundlesLoader {
public:
    virtual ~IWindowsBundlesLoader() = default;
    virtual void Load() = 0;
    // `callback` runs once the bundle is available (at once when it already is).
    virtual void Subscribe(const void* subscriber, std::function<void()> callback) = 0;
    virtual void Unsubscribe(const void* subscriber) = 0;
    // Null until the bundle is available.
    virtual std::shared_ptr<Utility::IDataLoader> GetLoader() = 0;
};
