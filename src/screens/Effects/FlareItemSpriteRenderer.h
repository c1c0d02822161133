#pragma once
// The light streak of FlareItem for scene sprites: its sprite mask takes the shape of the
// parent's sprite, and every few seconds, while the parent is shown, a streak sprite sweeps
// across it.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Renderer.h"

class FlareItemSpriteRenderer final : public engine::Component {
public:
    ENGINE_CLONEABLE(FlareItemSpriteRenderer)
    FlareItemSpriteRenderer() = default;
    FlareItemSpriteRenderer(const FlareItemSpriteRenderer& other)
        : engine::Component(other), distansce(other.distansce), timeDuration(other.timeDuration), flareSprite(other.flareSprite) {}

    static constexpr float kMaxPause = 12;
    static constexpr float kPauseAfterSweep = 2;

    // ---- set in the scene ----
    float distansce = 1;
    float timeDuration = 0.6f;
    engine::Ref<ui::SpriteRenderer> flareSprite;

    void PlayFlare();
    // One schedule step: a sweep while the parent is shown; the next step is planned after.
    void Step();
    float NextPause() const { return m_NextPause; }
    int Sweeps() const { return m_Sweeps; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override { map.Remap(flareSprite); }

private:
    tween::TweenPtr m_Schedule;
    tween::TweenPtr m_Move;
    float m_NextPause = 0;
    int m_Sweeps = 0;
};
