#pragma once
// The event's element on the HUD: its title and the time left, shown only on the event island
// while the event runs; a tap opens the event's window without its action buttons.
#include <optional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Timer/RefTimer.h"
#include "events/EventMine/IEventMineWindows.h"
#include "platform/engine/Component.h"
#include "screens/Common/CountdownTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class UIEnementEvent final : public engine::Component, public IEventHudElement {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> titleEventText;
    engine::Ref<ui::Text> timerText;
    engine::Ref<ui::Button> buttonElement;

    void Init() override;
    void SetElement(const RefTimer* timer, const std::string& title, bool isActive) override;
    void ResetTween(float endTimerValue);
    void KillTween();
    bool IsShown() const { return GetGameObject()->ActiveSelf(); }

protected:
    void OnDestroy() override { KillTween(); }

private:
    void SetActive(bool isActive);

    CountdownTween m_Countdown;
    float m_EndTimerValue = 0;
    std::optional<RefTimer> m_Timer;
    bool m_IsActiveTimer = false;
    engine::Subscription m_Click;
    engine::Subscription m_LocationChange;
};

HOLLIN_CLASS(UIEnementEvent, .MonoController().Implements<IEventHudElement>());
