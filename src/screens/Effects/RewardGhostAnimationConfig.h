#pragma once
// How reward icons fly: out to a random point around the start, then into the end point. Times
// in seconds; the radius in the mover's units; every time and the radius get a random extra of
// up to `RandomMax`.
#include "platform/tween/Ease.h"

namespace Tweeners::RewardGhosts {

struct RewardGhostAnimationConfig {
    float TimeFirstPhase = 0.5f;
    float TimeSecondPhase = 0.75f;
    tween::Ease FirstPhaseEase = tween::Ease::OutQuad;
    tween::Ease SecondPhaseEase = tween::Ease::OutQuad;
    float Radius = 1;
    float RandomMax = 0.1f;
};

}  // namespace Tweeners::RewardGhosts
