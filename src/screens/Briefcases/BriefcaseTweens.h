#pragma once
// The small moves the briefcase windows are built from.
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace BriefcaseTweens {

tween::TweenPtr Alpha(engine::Ref<ui::Image> image, float to, float seconds, tween::Ease ease = tween::Ease::Linear);
tween::TweenPtr Scale(engine::Ref<engine::GameObject> object, float to, float seconds, tween::Ease ease = tween::Ease::Linear);
// To an angle about z, the shortest way from where it is when the step starts.
tween::TweenPtr RotateTo(engine::Ref<engine::GameObject> object, float degrees, float seconds, tween::Ease ease = tween::Ease::Linear);
// A further turn of `degrees` about z.
tween::TweenPtr RotateBy(engine::Ref<engine::GameObject> object, float degrees, float seconds, tween::Ease ease = tween::Ease::Linear);
tween::TweenPtr AnchoredY(engine::Ref<ui::RectTransform> rect, float to, float seconds, tween::Ease ease = tween::Ease::Linear);
tween::TweenPtr LocalY(engine::Ref<engine::GameObject> object, float to, float seconds, tween::Ease ease = tween::Ease::Linear);
std::shared_ptr<tween::Sequence> Chain(std::initializer_list<tween::TweenPtr> steps);

}  // namespace BriefcaseTweens
