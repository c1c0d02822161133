/*
 * Sets the bar's fill at once or through a tween, and shows or hides the bar by its object or its
 * group's alpha.
 */
#include "production/Widgets/ProgressSlider.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweener.h"

void ProgressSlider::SetActive(bool active) {
    if (engine::GameObject* object = GetGameObject()) object->SetActive(active);
}

void ProgressSlider::SetEnableCanvasGroup(bool value) {
    if (ui::CanvasGroup* group = m_CanvasGroup.Get()) group->alpha = value ? 1.0f : 0.0f;
}

void ProgressSlider::SetPercent(float percent) {
    if (ui::Image* fill = m_Fill.Get()) fill->SetFillAmount(percent);
}

void ProgressSlider::DoPercent(float percent, float time) {
    ui::Image* fill = m_Fill.Get();
    if (!fill) return;
    // Two tweens on one fill would both write its amount, so the old one goes first; SetTarget
    // below is what lets this call find it.
    tween::Tween::Kill(fill);
    engine::Ref<ui::Image> target(fill);
    tween::Tween::To<float>([target] { return target ? target->GetFillAmount() : 0.0f; },
                            [target](float v) {
                                if (target) target->SetFillAmount(v);
                            },
                            percent, time)
        ->SetTarget(fill);
}
