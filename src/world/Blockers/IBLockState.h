#pragma once
// One of the rock barrier's state panels.
class IBLockState {
public:
    virtual ~IBLockState() = default;
    virtual void Deactivate() = 0;
};
