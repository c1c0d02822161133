#pragma once

// A pooled item that shows and hides itself instead of switching its object on and off.
class IPoolActivatable {
public:
    virtual ~IPoolActivatable() = default;
    virtual void SetActiveForPool(bool active) = 0;
    virtual bool IsActiveForPool() const = 0;
};
