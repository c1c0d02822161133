#pragma once

class IPoolBeforePopListener {
public:
    virtual ~IPoolBeforePopListener() = default;
    // When Pop() or Pop(parent) takes the item, before it is shown.
    virtual void BeforePopFromPool() = 0;
};
