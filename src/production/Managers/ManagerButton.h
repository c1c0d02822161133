#pragma once
// The ability button of a manager seat: the ability's icon while it is ready, and while it
// runs or rests the countdown, with a fill that drains over the active time. The button
// never moves to another state by itself; the manager controller tells it when a phase ends.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/Managers/ManagerEnums.h"

class ManagerButton final : public engine::Component {
public:
    // Raised on every press, whatever the state; the controller ignores presses unless the
    // ability is ready.
    engine::Event<> OnActivated;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> ready_part;
    engine::Ref<engine::GameObject> activated_part;
    engine::Ref<ui::Button> btn;
    engine::Ref<ui::Image> img_type1;
    engine::Ref<ui::Image> img_type2;
    engine::Ref<ui::Image> img_fill;
    engine::Ref<ui::Text> m_Time;
    engine::Color active_color{1, 1, 1, 1};
    engine::Color cd_color{1, 1, 1, 1};

    void SetReady(const std::string& type_sprt);
    void SetActivated(const std::string& type_sprt, TimerState state, float base_time, float time_left);

    TimerState State() const { return timer_state; }
    float BaseTime() const { return base_time; }
    bool IsCountingDown() const { return time_tween && time_tween->IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override { StopCountdown(); }

private:
    void Bind();
    void TimerTick(float value);
    void StopCountdown();

    tween::TweenPtr time_tween;
    TimerState timer_state = TimerState::Ready;
    float base_time = 0;
    bool m_Bound = false;
};
