#include "screens/Effects/FlareItem.h"

#include "core/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweener.h"
#include "production/LineUpgradeButton.h"
#include "ui/Hud/SideEventButton.h"

void FlareItem::Start() {
    CopyParentSprite();
    Step();
}

void FlareItem::OnDestroy() {
    if (m_Schedule) m_Schedule->Kill();
    if (m_Move) m_Move->Kill();
}

void FlareItem::CopyParentSprite() {
    engine::GameObject* parent = GetGameObject()->GetParent();
    const ui::Image* shape = parent ? parent->GetComponent<ui::Image>() : nullptr;
    if (ui::Image* own = GetGameObject()->GetComponent<ui::Image>(); own && shape) own->sprite = shape->sprite;
}

void FlareItem::Step() {
    engine::GameObject* parent = GetGameObject()->GetParent();
    engine::GameObject* grandparent = parent ? parent->GetParent() : nullptr;
    ui::Image* own = GetGameObject()->GetComponent<ui::Image>();
    if (!blocker) {
        const auto* upgrade = grandparent ? grandparent->GetComponent<LineUpgradeButton>() : nullptr;
        const auto* side = parent ? parent->GetComponent<SpecialEventButton>() : nullptr;
        const auto* sector = parent ? parent->GetComponent<IVerticalFlareHost>() : nullptr;
        if (upgrade) {
            if (upgrade->ActiveArrows > 0) PlayFlare();
        } else if (side) {
            if (own) own->preserveAspect = true;
            PlayFlare();
        } else if (sector) {
            if (own) own->type = ui::ImageType::Sliced;
            if (sector->NeedFlare()) PlayFlareVertical();
        } else {
            PlayFlare();
        }
    } else if (!blocker->GetGameObject()->ActiveInHierarchy()) {
        PlayFlare();
    }
    m_NextPause = RandomSource::Shared().Range(timeDuration + kPauseAfterSweep, kMaxPause);
    engine::Ref<FlareItem> self(this);
    // Unscaled: the schedule keeps its pace while the game's time is slowed.
    m_Schedule = tween::Tween::DelayedCall(m_NextPause, [self] {
        if (self) self->Step();
    });
}

void FlareItem::PlayFlare() {
    CopyParentSprite();
    Sweep({-distansce, 0, 0}, {distansce, 0, 0});
}

void FlareItem::PlayFlareVertical() { Sweep({0, 2 * distansce, 0}, {0, -2 * distansce, 0}); }

void FlareItem::Sweep(engine::Vector3 from, engine::Vector3 to) {
    ui::Image* streak = flareImage.Get();
    if (!streak) return;
    ++m_Sweeps;
    engine::GameObject* object = streak->GetGameObject();
    if (m_Move) m_Move->Kill();
    object->localPosition = from;
    object->SetActive(true);
    engine::Ref<engine::GameObject> target(object);
    m_Move = tween::Tween::To<engine::Vector3>([target] { return target ? target->localPosition : engine::Vector3{}; },
                                               [target](engine::Vector3 at) {
                                                   if (target) target->localPosition = at;
                                               },
                                               to, timeDuration)
                 ->SetEase(tween::Ease::Linear)
                 ->SetTarget(object)
                 ->OnComplete([target] {
                     if (target) target->SetActive(false);
                 });
}
