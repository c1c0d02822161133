#pragma once
// The small looping effects of particular super managers' figures and of scenery: the golem's
// crystal that changes colours while elementals work together, the scientist's plasma shot,
// the dragon's and the scientist's switches while their ability runs, a breathing lamp and a
// falling flake.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Renderer.h"
#include "production/Characters/IUniqueAnimationCharacter.h"
#include "supermanagers/Effects/IGolemCrystal.h"
#include "supermanagers/Effects/IScientistShot.h"

class SuperManagerGolemCrystalAnimation final : public engine::Component, public IGolemCrystal {
public:
    engine::Ref<ui::SpriteRenderer> m_Crystal, m_Glow, m_Glare;
    ui::Color m_ElementalColor{1, 1, 1, 1};
    ui::Color m_Red{1, 0.25f, 0.2f, 1}, m_Blue{0.25f, 0.5f, 1, 1}, m_Green{0.3f, 0.9f, 0.35f, 1}, m_GlareColor{1, 1, 1, 1};

    ui::Color ElementalColor() const override { return m_ElementalColor; }
    void ResetColor() override;
    // Endless: its own colour to `otherColor` and back, a step every 2.5 s.
    void PlayTwoColorsSeq(ui::Color otherColor) override;
    // Endless: red, blue, green and back to red, 8.5 s a round.
    void PlayThreeColorsSeq() override;
    // Stops where it stands.
    void StopColorsSeq() override;

protected:
    void OnDestroy() override { StopColorsSeq(); }

private:
    std::shared_ptr<tween::Sequence> Transition(ui::Color from, ui::Color to);
    std::shared_ptr<tween::Sequence> m_MainSeq;
};

class SuperManagerScientistAttackAnimation final : public engine::Component, public IScientistShot {
public:
    engine::Ref<engine::GameObject> m_StartPos, m_Projectile;
    engine::Ref<ui::ParticleSystem> m_StartEffect;

    // The shot lands on `effect`'s object (the warehouse's resource box).
    void Init(ui::ParticleSystem* effect) override;
    // `callback` runs when the ball lands, 0.8 s after the shot.
    void PlayAttackAnimation(std::function<void()> callback) override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<ui::ParticleSystem> m_EndEffect;
    engine::Ref<engine::GameObject> m_EndPos;
    std::shared_ptr<tween::Sequence> m_MainSeq;
};

class UniqueAnimationManagerDragon final : public engine::Component, public IUniqueAnimationCharacter {
public:
    engine::Ref<ui::ParticleSystem> m_FireHand;
    void ActivateAnimation() override;
    void DeactivateAnimation() override;
};

class UniqueAnimationManagerScientist final : public engine::Component, public IUniqueAnimationCharacter {
public:
    engine::Ref<ui::SpriteRenderer> m_StaticOrb;
    void ActivateAnimation() override;
    void DeactivateAnimation() override;
};

class LampAnimation final : public engine::Component {
public:
    ui::Vector2 min_size{1, 1}, max_size{2, 2}, scale_time{1, 1};
    tween::Ease easy_x = tween::Ease::Linear, easy_y = tween::Ease::Linear;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Kill();
    tween::TweenPtr tween_x, tween_y;
};

class SnowFaling final : public engine::Component {
public:
    engine::Ref<engine::GameObject> sprite, endPosition;
    float timeTween = 3;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 startPosition{};
    std::shared_ptr<tween::Sequence> m_Seq;
};
