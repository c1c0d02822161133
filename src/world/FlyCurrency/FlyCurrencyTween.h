#pragma once
// One burst of currency icons: fifteen icons pop out around the start point and then fly,
// one after another, to the counter. The icons are made once from the template and reused
// by every flight of this animation.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Geometry.h"

class FlyCurrencyTween {
public:
    static constexpr int kIcons = 15;
    static constexpr float kBurstSeconds = 0.25f;
    static constexpr float kStagger = 0.04f;
    static constexpr float kFlySeconds = 0.5f;

    // `iconTemplate` is cloned for each icon (an image object); null: plain images are made.
    explicit FlyCurrencyTween(engine::GameObject* iconTemplate) : m_Template(iconTemplate) {}

    bool IsUsed = false;
    tween::TweenPtr Tween;
    // What the flight in the air calls when it lands. Kept here rather than in the flight's own
    // callback, whose few bytes then fit in place: every sale starts a flight.
    std::function<void()> OnLanded;

    void SetCurrencySprite(const std::string& sprite) { m_Sprite = sprite; }
    // The flight under `parent`, from `start` to the centre of `end` (both in `parent`'s
    // local units); it is built paused-free and plays at once.
    tween::TweenPtr BuildCrystalsFly(engine::GameObject* parent, ui::Vector2 start, engine::GameObject* end);
    bool IsFlying() const { return Tween && Tween->IsActive() && !Tween->IsComplete(); }
    // The icons currently made, shown or hidden.
    const std::vector<engine::Ref<engine::GameObject>>& Icons() const { return m_Icons; }

private:
    void EnsureIcons(engine::GameObject* parent);

    engine::Ref<engine::GameObject> m_Template;
    std::string m_Sprite;
    std::vector<engine::Ref<engine::GameObject>> m_Icons;
};
