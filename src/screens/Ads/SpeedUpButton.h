#pragma once
// The HUD's video boost button: a bar filled by the boost's time left against its cap, and
// under it the time left counting down, or the call to boost the income when none is left.
#include <optional>

#include "ads/AdsBonus/IAdsBonusViews.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SpeedUpButton final : public engine::Component, public ISpeedUpButton {
public:
    static constexpr const char* inactive_str = "Mine_Button_BoostYourIncome";

    // ---- set in the scene ----
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> mask;
    engine::Ref<ui::Text> m_Label;

    void SetPercent(const RefTimer* timer, float maxValue) override;
    engine::Event<>& OnClick() override { return m_OnClick; }
    float TimeLeft() const { return m_Timer ? m_Timer->TimeLeft() : 0.0f; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowInactive();

    std::optional<RefTimer> m_Timer;
    float m_MaxValue = 1;
    tween::TweenPtr m_TimeTween;
    engine::Event<> m_OnClick;
    bool m_Bound = false;
};
