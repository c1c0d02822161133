#pragma once
// Fades of the UI pieces the window animators dim, bound weakly to them.
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace WindowTweens {

tween::TweenPtr FadeTo(ui::CanvasGroup* group, float end, float duration);
tween::TweenPtr FadeTo(ui::Image* image, float end, float duration);

}  // namespace WindowTweens
