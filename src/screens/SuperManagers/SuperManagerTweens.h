#pragma once
// Moves the super managers' effects and reveals share.
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace SuperManagerTweens {

// One axis of the world position (0 = x, 1 = y) towards what `to` gives when the step starts,
// so a chained step aims at where its target is by then.
tween::TweenPtr WorldAxisTo(engine::Ref<engine::GameObject> object, int axis, std::function<float()> to, float seconds,
                            tween::Ease ease = tween::Ease::Linear);

}  // namespace SuperManagerTweens
