#pragma once
// The HUD's video boost button: a ring filled by the boost's time left against its cap, and
// the time left counting down under it.
#include <optional>

#include "ads/AdsBonus/IAdsBonusViews.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SpeedUpButton final : public engine::Component, public ISpeedUpButton {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> mask;
    engine::Ref<ui::Text> timer_lbl;
    // The plate under the time, shown while a boost runs.
    engine::Ref<engine::GameObject> timer_plate;

    void SetPercent(const RefTimer* timer, float maxValue) override;
    engine::Event<>& OnClick() override { return m_OnClick; }
    float TimeLeft() const { return m_Timer ? m_Timer->TimeLeft() : 0.0f; }

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();

    std::optional<RefTimer> m_Timer;
    float m_MaxValue = 1;
    engine::Event<> m_OnClick;
};
