#include "screens/Effects/FlareItemSpriteRenderer.h"

#include "core/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/SpriteMask.h"

void FlareItemSpriteRenderer::Start() {
    engine::GameObject* parent = GetGameObject()->GetParent();
    const ui::SpriteRenderer* shape = parent ? parent->GetComponent<ui::SpriteRenderer>() : nullptr;
    if (ui::SpriteMask* mask = GetGameObject()->GetComponent<ui::SpriteMask>(); mask && shape) {
        mask->sprite = shape->sprite;
        mask->size = shape->size;
        mask->pivot = shape->pivot;
    }
    if (ui::SpriteRenderer* streak = flareSprite.Get()) streak->maskInteraction = ui::SpriteMaskInteraction::VisibleInsideMask;
    Step();
}

void FlareItemSpriteRenderer::OnDestroy() {
    if (m_Schedule) m_Schedule->Kill();
    if (m_Move) m_Move->Kill();
}

void FlareItemSpriteRenderer::Step() {
    engine::GameObject* parent = GetGameObject()->GetParent();
    if (parent && parent->ActiveInHierarchy()) PlayFlare();
    m_NextPause = RandomSource::Shared().Range(timeDuration + kPauseAfterSweep, kMaxPause);
    engine::Ref<FlareItemSpriteRenderer> self(this);
    m_Schedule = tween::Tween::DelayedCall(m_NextPause, [self] {
        if (self) self->Step();
    });
}

void FlareItemSpriteRenderer::PlayFlare() {
    ui::SpriteRenderer* streak = flareSprite.Get();
    if (!streak) return;
    ++m_Sweeps;
    engine::GameObject* object = streak->GetGameObject();
    if (m_Move) m_Move->Kill();
    object->localPosition = {-distansce, 0, 0};
    object->SetActive(true);
    engine::Ref<engine::GameObject> target(object);
    m_Move = tween::Tween::To<engine::Vector3>([target] { return target ? target->localPosition : engine::Vector3{}; },
                                               [target](engine::Vector3 at) {
                                                   if (target) target->localPosition = at;
                                               },
                                               engine::Vector3{distansce, 0, 0}, timeDuration)
                 ->SetEase(tween::Ease::Linear)
                 ->SetTarget(object)
                 ->OnComplete([target] {
                     if (target) target->SetActive(false);
                 });
}
