/*
 * Chooses when and along which axis a streak crosses the shape of its parent. Start copies the
 * parent's sprite and enters the inherited Step loop, which calls Decide before planning the next
 * step; Decide looks at the parent and grandparent and hands the streak to the base's Sweep.
 */
#include "screens/Effects/FlareItem.h"

#include "platform/engine/GameObject.h"
#include "production/LineUpgradeButton.h"
#include "ui/Hud/SideEventButton.h"

void FlareItem::Start() {
    CopyParentSprite();
    Step();
}

void FlareItem::CopyParentSprite() {
    engine::GameObject* parent = GetGameObject()->GetParent();
    const ui::Image* shape = parent ? parent->GetComponent<ui::Image>() : nullptr;
    if (ui::Image* own = GetGameObject()->GetComponent<ui::Image>(); own && shape) own->sprite = shape->sprite;
}

void FlareItem::Decide() {
    engine::GameObject* parent = GetGameObject()->GetParent();
    engine::GameObject* grandparent = parent ? parent->GetParent() : nullptr;
    ui::Image* own = GetGameObject()->GetComponent<ui::Image>();
    if (!blocker) {
        const auto* upgrade = grandparent ? grandparent->GetComponent<LineUpgradeButton>() : nullptr;
        const auto* side = parent ? parent->GetComponent<SpecialEventButton>() : nullptr;
        const auto* sector = parent ? parent->GetComponent<IVerticalFlareHost>() : nullptr;
        // The first match wins: an upgrade button on the grandparent keeps the parent from being
        // considered, even with no active arrows.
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
}

void FlareItem::PlayFlare() {
    // Copied again for this sweep, so a parent sprite changed since Start is followed.
    CopyParentSprite();
    Sweep(Streak(), {-distansce, 0, 0}, {distansce, 0, 0});
}

// With distansce at 200 the streak falls from y 400 to -400.
void FlareItem::PlayFlareVertical() { Sweep(Streak(), {0, 2 * distansce, 0}, {0, -2 * distansce, 0}); }
