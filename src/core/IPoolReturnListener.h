#pragma once

class IPoolReturnListener {
public:
    virtual ~IPoolReturnListener() = default;
    // Just before the item goes back into the pool.
    virtual void BeforeReturnInPool() = 0;
};
