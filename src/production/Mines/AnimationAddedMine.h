#pragma once
// The pick and the hammer that strike over the place of a shaft being opened.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"

class AnimationAddedMine final : public engine::Component {
public:
    // The animation's time has run out.
    engine::Event<> OnEndAnim;

    // ---- set in the scene ----
    // Seconds the purchase animation lasts.
    float timeDurationAnim = 1.5f;
    engine::Ref<ui::ParticleSystem> particleSystems;
    engine::Ref<ui::ParticleSystem> particleSystems2;
    engine::Ref<ui::RectTransform> pick;
    engine::Ref<ui::RectTransform> hammer;

    float TimeDurationAnim() const { return timeDurationAnim; }
    void PlayAnim();
    // Stops the loops and puts both tools back in their resting pose, hidden.
    void SetDefault();

protected:
    void OnDestroy() override;

private:
    tween::TweenPtr PickLoop(float d);
    tween::TweenPtr HammerLoop(float d);
    void KillTweens();

    tween::TweenPtr pickTween;
    tween::TweenPtr hammerTween;
    tween::TweenPtr m_EndTween;
};
