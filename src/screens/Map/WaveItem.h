#pragma once
// One sea wave on the map: it rises through its five frames over its life and, at the end of
// it, reports its death so the map shows it again somewhere else.
#include <string>
#include <vector>

#include "core/IPoolReturner.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

class WaveItem final : public engine::Component, public IPoolReturner {
public:
    static constexpr int kFrames = 5;

    WaveItem() = default;
    // A copy carries the scene fields only: its events and animations start empty.
    WaveItem(const WaveItem& other) : Component(other), IPoolReturner(), spriteList(other.spriteList), icon(other.icon), radius(other.radius) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<WaveItem>(*this); }

    engine::Event<WaveItem*> OnDeath;

    // ---- set in the scene ----
    // The frames, from a ripple to the full crest; the first five are shown.
    std::vector<std::string> spriteList;
    engine::Ref<ui::Image> icon;
    float radius = 0;

    ui::Image* Icon() const { return icon.Get(); }
    float Radius() const { return radius; }

    // Places the wave, plays its frames over `lifet_time` seconds and reports its death then.
    void Show(float lifet_time, engine::Vector3 position);
    // Stops both animations (without finishing them) and gives the wave back to its pool.
    void Kill();
    // Frame 0 now, then frames 1 to 4, each `TimeWait` seconds after the one before.
    void AnimationWave(float TimeWait);
    // The frames placed at fixed times: 1, 2, 3 (+ addSpeed), 4 (+ addSpeed) and 5 times
    // speedAnimation.
    std::shared_ptr<tween::Sequence> SpawnWave(float speedAnimation, float addSpeed);

    const tween::TweenPtr& ActionTween() const { return action_tween; }
    const tween::TweenPtr& LifeTween() const { return life_tween; }

protected:
    void OnCloned(const engine::CloneMap& map) override { map.Remap(icon); }
    void OnDestroy() override;

private:
    void SetFrame(int frame);
    void StopAction();

    tween::TweenPtr action_tween;
    tween::TweenPtr life_tween;
};
