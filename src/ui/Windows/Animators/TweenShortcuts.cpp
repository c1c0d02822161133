/*
 * Builds tweens for scale, opacity and anchored position from a getter, a setter, an end value and
 * a duration. The getter and setter share a reference to the target and check it on every call, so
 * a tween can outlast its object. Nothing here keeps the tween; the caller receives it and can add
 * it to a sequence or set its ease.
 */
#include "ui/Windows/Animators/TweenShortcuts.h"

namespace WindowTweens {

tween::TweenPtr ScaleTo(engine::GameObject* object, float end, float duration) {
    engine::Ref<engine::GameObject> target(object);
    // The getter still has to return a value when the object is gone, so it gives a neutral one;
    // the setter then writes nothing.
    return tween::Tween::To<engine::Vector3>([target] { return target ? target->localScale : engine::Vector3::One(); },
                                             [target](engine::Vector3 v) {
                                                 // All three axes get the same end value: an end of
                                                 // 0.3 leads to (0.3, 0.3, 0.3).
                                                 if (target) target->localScale = v;
                                             },
                                             engine::Vector3{end, end, end}, duration);
}

tween::TweenPtr FadeTo(ui::CanvasGroup* group, float end, float duration) {
    engine::Ref<ui::CanvasGroup> target(group);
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
                                       // Only the alpha is written, so the image keeps its tint.
                                       if (target) target->color.a = a;
                                   },
                                   end, duration);
}

tween::TweenPtr AnchorPosTo(ui::RectTransform* rect, engine::Vector2 end, float duration) {
    engine::Ref<ui::RectTransform> target(rect);
    return tween::Tween::To<engine::Vector2>([target] { return target ? target->GetAnchoredPosition() : engine::Vector2{}; },
                                             [target](engine::Vector2 v) {
                                                 // Moves the panel relative to its anchors, which
                                                 // themselves stay unchanged.
                                                 if (target) target->SetAnchoredPosition(v);
                                             },
                                             end, duration);
}

}  // namespace WindowTweens
