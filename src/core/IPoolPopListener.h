#pragma once

class IPoolPopListener {
public:
    virtual ~IPoolPopListener() = default;
    // After the item was taken and shown, by every form of Pop.
    virtual void OnPopFromPool() = 0;
};
