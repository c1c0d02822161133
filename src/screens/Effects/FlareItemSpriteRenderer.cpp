/*
 * Clips a sprite streak to the parent's outline and sweeps it along x. Start shapes the mask once
 * and enters the inherited Step loop, whose Decide skips the sweep while the parent is inactive.
 */
#include "screens/Effects/FlareItemSpriteRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/SpriteMask.h"

void FlareItemSpriteRenderer::Start() {
    engine::GameObject* parent = GetGameObject()->GetParent();
    const ui::SpriteRenderer* shape = parent ? parent->GetComponent<ui::SpriteRenderer>() : nullptr;
    if (ui::SpriteMask* mask = GetGameObject()->GetComponent<ui::SpriteMask>(); mask && shape) {
        mask->sprite = shape->sprite;
        mask->size = shape->size;
        mask->pivot = shape->pivot;
    }
    // The mask affects a renderer only through this setting; without it the streak would show
    // outside the shape.
    if (ui::SpriteRenderer* streak = flareSprite.Get()) streak->maskInteraction = ui::SpriteMaskInteraction::VisibleInsideMask;
    Step();
}

void FlareItemSpriteRenderer::Decide() {
    engine::GameObject* parent = GetGameObject()->GetParent();
    if (parent && parent->ActiveInHierarchy()) PlayFlare();
}

void FlareItemSpriteRenderer::PlayFlare() {
    ui::SpriteRenderer* streak = flareSprite.Get();
    Sweep(streak ? streak->GetGameObject() : nullptr, {-distansce, 0, 0}, {distansce, 0, 0});
}
