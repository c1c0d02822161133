#pragma once
// Tweens of the properties the window animators move, each bound weakly to its object.
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace WindowTweens {

// The object's scale to (end, end, end).
tween::TweenPtr ScaleTo(engine::GameObject* object, float end, float duration);
tween::TweenPtr FadeTo(ui::CanvasGroup* group, float end, float duration);
tween::TweenPtr FadeTo(ui::Image* image, float end, float duration);
tween::TweenPtr AnchorPosTo(ui::RectTransform* rect, engine::Vector2 end, float duration);

}  // namespace WindowTweens
