#pragma once
// The fragments the player holds per super manager, as the star upgrade spends them.
class ISuperManagerFragments {
public:
    virtual ~ISuperManagerFragments() = default;
    virtual int GetFragments(int managerId) const = 0;
    // Takes `count` fragments of the manager when there are that many; false otherwise.
    virtual bool TrySpendFragments(int managerId, int count) = 0;
};
