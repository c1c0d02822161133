#pragma once
// The booster reward card: it pops up with glows, then flies in an arc to its target, which
// bounces. Only moves, scales, fades and shows things; the popup that carries it grants.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "ui/Windows/Animators/IFlyerHideTween.h"

namespace TweenAnimations {

class BaseBoosterTween : public engine::Component, public IFlyerHideTween {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> m_BackImage;  // dimmer
    engine::Ref<ui::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::GameObject> m_Booster;
    engine::Ref<engine::GameObject> m_BoosterImage;
    engine::Ref<engine::GameObject> m_EndPos;
    engine::Ref<ui::ParticleSystem> m_Trail, m_Flash, m_FlashIcon, m_GlowBehind, m_GlowFront;
    engine::Ref<engine::GameObject> m_GlowBehindTransform;

    virtual std::function<void(bool)>& OnLockExitChange() { return m_OnLockExitChange; }
    virtual std::function<void()>& OnEndTween() { return m_OnEndTween; }
    virtual std::function<void()>& OnCloseWindow() { return m_OnCloseWindow; }
    std::shared_ptr<tween::Sequence> TweenHideFlyer() override;
    // Show and fly.
    virtual void PlayAnimation();
    virtual void StopAnimation();
    // Show only.
    void PlayStartAnimation();
    // Fly only.
    void PlayEndAnimation();
    bool IsPlaying() const { return m_Tween && m_Tween->IsPlaying(); }

protected:
    void OnDestroy() override { StopAnimation(); }
    tween::TweenPtr BuildShowBoosterTween(float d);
    // The booster put back in the middle, then, after `delay`, its glow and its card growing in.
    std::shared_ptr<tween::Sequence> BuildShowSequence(float delay = 0.6f);
    tween::TweenPtr BuildTargetReactionTween(float d);
    tween::TweenPtr BuildBoosterFlyTween(float d);
    // World units per canvas unit at the card, so that its arc spans the same part of the screen
    // at any window size.
    float CardUnit() const;
    // The card's up and down while it swings to the end point in `d` seconds: up by 350 canvas
    // units in the first quarter, then falling onto the end point.
    static std::shared_ptr<tween::Sequence> BuildRiseAndFall(engine::GameObject* card, float fromY, float targetY, float unit, float d);
    // The card is over its counter: the icon flashes, the trail and the front glow stop.
    void Land();
    void RaiseEndTween();
    static void Play(const engine::Ref<ui::ParticleSystem>& effect);
    static void Stop(const engine::Ref<ui::ParticleSystem>& effect);

    tween::TweenPtr m_Tween;
    std::function<void(bool)> m_OnLockExitChange;
    std::function<void()> m_OnEndTween;
    std::function<void()> m_OnCloseWindow;
};

// The shop's booster popup: opens with the show part, its later-button flies the card.
class GetBoosterTween final : public BaseBoosterTween {};

// The fortune wheel's reward card: a light behind it, and a flight only when asked for.
class FortuneWheelBaseRewardTween final : public BaseBoosterTween {
public:
    engine::Ref<engine::GameObject> m_BackImageLight;

    void SetIsFly(bool fly) { m_IsFly = fly; }
    void PlayAnimation() override;

private:
    bool m_IsFly = true;
};

}  // namespace TweenAnimations
