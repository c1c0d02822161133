/*
 * Each overload gives the tween a getter and a setter for the target's alpha, and leaves the rest
 * of the target alone.
 */
#pragma once
// Alpha tweens of a picture and of a canvas group, bound weakly to their target.
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace TweenAnimations {

// The lambdas hold the weak reference, not the raw pointer: once the picture is gone, reads give 0
// and writes are dropped.
inline tween::TweenPtr Fade(ui::Image* image, float to, float duration) {
    engine::Ref<ui::Image> ref(image);
    return tween::Tween::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                                   [ref](float a) {
                                       if (ref) ref->color.a = a;
                                   },
                                   to, duration);
}

// Same guard as for a picture, but on the group's single alpha.
inline tween::TweenPtr Fade(ui::CanvasGroup* group, float to, float duration) {
    engine::Ref<ui::CanvasGroup> ref(group);
    return tween::Tween::To<float>([ref] { return ref ? ref->alpha : 0.0f; },
                                   [ref](float a) {
                                       if (ref) ref->alpha = a;
                                   },
                                   to, duration);
}

}  // namespace TweenAnimations
