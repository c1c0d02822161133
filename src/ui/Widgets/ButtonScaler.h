#pragma once
// Grows its object while the button is held and shrinks it back on release.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "ui/Widgets/SmartButton.h"

class ButtonScaler final : public engine::Component {
public:
    ENGINE_CLONEABLE(ButtonScaler)
    ButtonScaler() = default;
    ButtonScaler(const ButtonScaler& other) : engine::Component(other), button(other.button), scale(other.scale), time(other.time) {}

    // ---- set in the scene ----
    engine::Ref<SmartButton> button;
    float scale = 1.1f;
    float time = 0.2f;

    // Below this a press or release jumps to its scale without a tween.
    static constexpr float kInstantTime = 0.05f;

    void Grow();
    void Shrink();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override { map.Remap(button); }

private:
    void ScaleTo(float from, float to);

    tween::TweenPtr tween;
    engine::Subscription m_Down;
    engine::Subscription m_Up;
};
