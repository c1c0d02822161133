#pragma once
// The light streak of FlareItem for scene sprites: its sprite mask takes the shape of the
// parent's sprite, and every few seconds, while the parent is shown, a streak sprite sweeps
// across it.
#include "platform/ui/Renderer.h"
#include "screens/Effects/FlareSweep.h"

class FlareItemSpriteRenderer final : public FlareSweep {
public:
    ENGINE_CLONEABLE(FlareItemSpriteRenderer)
    FlareItemSpriteRenderer() : FlareSweep(1) {}
    FlareItemSpriteRenderer(const FlareItemSpriteRenderer& other) : FlareSweep(other), flareSprite(other.flareSprite) {}

    // ---- set in the scene ----
    engine::Ref<ui::SpriteRenderer> flareSprite;

    void PlayFlare();

protected:
    void Start() override;
    // A sweep while the parent is shown.
    void Decide() override;
    void OnCloned(const engine::CloneMap& map) override { map.Remap(flareSprite); }
};
