#pragma once
// The one animation every HUD toast plays: its dimmed plate fades in to half alpha while the
// message grows from nothing, both stay a moment, then both go and the toast hides itself.
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace hud {

// Kills `running` without completing it, resets the plate and the body and plays the toast on
// `toast` again. A null body plays the fade alone.
tween::TweenPtr PlayToast(const tween::TweenPtr& running, engine::GameObject* toast, engine::Ref<ui::Image> plate,
                          engine::Ref<engine::GameObject> body, float showTime, float waitTime);

}  // namespace hud
