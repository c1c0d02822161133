#pragma once
namespace engine {
class Component;
}

// A pool template that makes the pool's new items itself instead of being cloned.
class IPoolCreationable {
public:
    virtual ~IPoolCreationable() = default;
    virtual engine::Component* Create() = 0;
};
