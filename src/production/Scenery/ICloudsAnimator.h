#pragma once
// The clouds of a backdrop, moving towards their targets in a loop; the visual effects
// provide it.
class ICloudsAnimator {
public:
    virtual ~ICloudsAnimator() = default;
    // `isLocal`: the clouds move in local instead of world coordinates.
    virtual void PlayAnimation(bool isLocal) = 0;
    virtual void StopAnimation() = 0;
};
