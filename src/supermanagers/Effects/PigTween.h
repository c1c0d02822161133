#pragma once
// The piggy bank's pig: it wobbles and swallows a coin each time it fills, and swells and
// bursts in a puff of particles when the bank pays out.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/ParticleSystem.h"

class PigTween final : public engine::Component {
public:
    using Action = std::function<void()>;

    // ---- set in the scene ----
    float m_DurationFill = 1;
    float m_DurationExplosion = 1;
    engine::Ref<engine::GameObject> m_BodyScale;
    engine::Ref<engine::GameObject> m_Body;
    engine::Ref<engine::GameObject> m_Head;
    engine::Ref<engine::GameObject> m_Gold1;
    engine::Ref<engine::GameObject> m_Gold2;
    // Parts that keep their size while the body swells (eyes, ears, legs).
    std::vector<engine::Ref<engine::GameObject>> m_UnScale;
    engine::Ref<ui::ParticleSystem> m_Effect;
    engine::Ref<engine::GameObject> m_StartHeadPos;
    engine::Ref<engine::GameObject> m_StartBodyPos;
    engine::Ref<engine::GameObject> m_StartGoldPos;

    void PlayFillAnimation();
    // Swells and bursts; `startMove` runs when the pig bursts, `complete` once its particles
    // have died down (or at once when the pig is switched off meanwhile).
    void PlayExplosionAnimation(Action startMove, Action complete);

    const std::shared_ptr<tween::Sequence>& FillTween() const { return m_BuildFillTween; }
    const std::shared_ptr<tween::Sequence>& ExplosionTween() const { return m_BuildExplosionTween; }
    // Whether a burst's completion waits for the particles.
    bool IsCompletionArmed() const { return static_cast<bool>(m_Complete); }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Reset();
    void FireComplete();

    std::shared_ptr<tween::Sequence> m_BuildFillTween;
    std::shared_ptr<tween::Sequence> m_BuildExplosionTween;
    Action m_Complete;
    bool m_EffectStarted = false;
    bool m_EverBurst = false;
};
