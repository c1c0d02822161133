#pragma once
// An animated element of a backdrop.
class ILocationAnimator {
public:
    virtual ~ILocationAnimator() = default;
    virtual void Init() = 0;
    virtual void PlayAnimation() = 0;
};
