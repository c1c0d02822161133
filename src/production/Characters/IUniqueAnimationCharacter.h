#pragma once
// A figure's own extra animation (a pet, a glowing tool) that plays only while its owner
// works; the component sits on the figure's object.
class IUniqueAnimationCharacter {
public:
    virtual ~IUniqueAnimationCharacter() = default;
    virtual void ActivateAnimation() = 0;
    virtual void DeactivateAnimation() = 0;
};
