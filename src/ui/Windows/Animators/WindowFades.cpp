/*
 * Builds opacity tweens for a canvas group or a single image, which the window animators join or
 * insert into their sequences.
 */
#include "ui/Windows/Animators/WindowFades.h"

namespace WindowTweens {

tween::TweenPtr FadeTo(ui::CanvasGroup* group, float end, float duration) {
    engine::Ref<ui::CanvasGroup> target(group);
    // A target that has been destroyed reads as 0 and is no longer written to.
    return tween::Tween::To<float>([target] { return target ? target->alpha : 0.0f; },
                                   [target](float a) {
                                       if (target) target->alpha = a;
                                   },
                                   end, duration);
}

tween::TweenPtr FadeTo(ui::Image* image, float end, float duration) {
    engine::Ref<ui::Image> target(image);
    return tween::Tween::To<float>([target] { return target ? target->color.a : 0.0f; },
                                   [target](float a) {
                                       // Changes the alpha alone; red, green and blue stay as they
                                       // were.
                                       if (target) target->color.a = a;
                                   },
                                   end, duration);
}

}  // namespace WindowTweens
