#pragma once
// The ability part of a manager card, in one of three looks: ready (the activate button and
// how long the ability lasts), active (a countdown to its end) and cooling down (a countdown
// to ready again). A countdown that runs out re-reads the timer a moment later, so the look
// follows the manager's phases without anyone refreshing the card.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/Managers/ManagerDataCalculator.h"
#include "production/Managers/ManagerViewSettings.h"

namespace Windows::Managers {

class ManagerInfoBlock final : public engine::Component {
public:
    static constexpr const char* m_ReadyKey = "manager_ability_cooldown";
    // After a countdown ends, before the timer is read again.
    static constexpr float kRecheckDelay = 0.1f;

    enum class Look { None, Ready, Activated, Cooldown };

    // ---- set in the template ----
    engine::Ref<engine::GameObject> timer_slider;
    engine::Ref<ui::Image> timer_fill;
    engine::Ref<ui::Text> lbl_duration;
    engine::Ref<ui::Text> lbl_effect;
    engine::Ref<ui::Image> icon_effect;
    // None on a card that cannot start the ability.
    engine::Ref<ui::Button> button_activate;
    ui::Color cd_timer_color{0.45f, 0.6f, 0.95f, 1};
    ui::Color activated_color{0.3f, 0.85f, 0.35f, 1};
    ui::Color default_color{1, 1, 1, 1};
    engine::Ref<ui::Button> m_SpecialButton;
    engine::Ref<ui::Image> m_IconEquipment;
    engine::Ref<engine::GameObject> m_ImagePlus;

    void Init(std::function<void()> clickActivateCallback);
    void SetState(std::shared_ptr<ManagerViewSettings> settings);
    void InitState();
    Look CurrentLook() const { return m_Look; }

protected:
    void OnDestroy() override { StopTweens(); }
    void OnDisable() override { StopTweens(); }
    void OnEnable() override {
        if (m_ViewSettings) InitState();
    }

private:
    void ShowReady();
    void ShowCountdown(bool active);
    void Tick(float timeLeft);
    void SetSpecialButton();
    void StopTweens();

    std::shared_ptr<ManagerViewSettings> m_ViewSettings;
    ManagerDataCalculator m_ManagerDataCalculator;
    tween::TweenPtr m_TimerTween;
    tween::TweenPtr m_Recheck;
    Look m_Look = Look::None;
};

}  // namespace Windows::Managers
