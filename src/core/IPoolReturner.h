#pragma once
#include <functional>

// A pooled item that can give itself back: the pool fills ReturnInPool when it makes the item.
class IPoolReturner {
public:
    virtual ~IPoolReturner() = default;
    std::function<void()> ReturnInPool;
};
