#pragma once
// Small UI tweens: a press-and-release preview of a button, an idle pulse of an icon, an
// unlock with an idle sway, and an animator flag set at random.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleSystem.h"

namespace TweenAnimations {

class PressButtionTween final : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Icon;

    void PlayPreviewTween();

protected:
    void OnDestroy() override;

private:
    tween::TweenPtr m_Preview;
};

}  // namespace TweenAnimations

// Pulses its icon while its object is shown, each at its own random pace.
class BounceIconTween final : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Icon;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    tween::TweenPtr m_Tween;
};

class TweenUnLock final : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Lock;
    engine::Ref<ui::ParticleSystem> m_LockParticle;
    engine::Ref<engine::GameObject> m_Revard;

    void PlayUnLock();
    void PlayRevardIdle();
    // Builds the idle sway and keeps it, without playing it.
    void CashTween();
    static tween::TweenPtr BuildRevardIdle(engine::GameObject* rect, float duration);

protected:
    void OnDestroy() override;

private:
    tween::TweenPtr m_RevardIdle;
};

// While shown: every `_delay` seconds the animator's bool is set true with `_trueChance`;
// after a true it is set false and stays so for `_cantBeTrueAgain` seconds.
class AnimatorFlagRandomizer final : public engine::Component {
public:
    float _delay = 1;
    float _trueChance = 0.5f;
    std::string _parametreName = "Trigger";
    float _cantBeTrueAgain = 3;
    engine::Ref<ui::Animator> _animator;

    bool PrevFlag() const { return _prevFlag; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();

    bool _prevFlag = false;
    tween::TweenPtr m_Enumerator;
};
