/*
 * Turns the event's state into a HUD element that is either hidden or shown with a countdown. Init
 * subscribes to the button and to location changes, and SetElement stores the timer and the active
 * flag. Both SetElement and the location handler end in SetActive, which weighs all the conditions
 * again.
 */
#include "screens/EventMine/UIEnementEvent.h"

#include "events/EventMine/EventMineController.h"
#include "platform/engine/GameObject.h"
#include "world/Locations/LocationsController.h"

void UIEnementEvent::Init() {
    engine::Ref<UIEnementEvent> self(this);
    if (buttonElement)
        m_Click = buttonElement->onClick.Subscribe([] {
            if (auto* events = EventMineController::Instance()) events->ShowOpenWindow(false);
        });
    if (auto* locations = LocationsController::Instance())
        m_LocationChange = locations->OnAfterLocationChange().Subscribe([self](LocationKey) {
            // True only asks for a fresh check: off the event island SetActive still hides the
            // element.
            if (self) self->SetActive(true);
        });
    // Picks up a SetElement that came before Init; without one the flag is still false and the
    // element hides.
    SetActive(m_IsActiveTimer);
}

void UIEnementEvent::SetElement(const RefTimer* timer, const std::string& title, bool isActive) {
    if (timer) m_Timer = *timer;
    else m_Timer.reset();
    m_IsActiveTimer = isActive;
    if (ui::Text* text = titleEventText.Get()) text->SetText(title);
    SetActive(isActive);
}

void UIEnementEvent::SetActive(bool isActive) {
    const LocationsController* locations = LocationsController::Instance();
    const bool onEventIsland = locations && locations->CurrentIsland() == Island::EventLocation;
    const bool show = isActive && m_IsActiveTimer && onEventIsland && m_Timer.has_value();
    const bool wasShown = GetGameObject()->ActiveSelf();
    GetGameObject()->SetActive(show);
    // A repeated call on a shown element leaves its running countdown alone.
    if (!show) KillTween();
    else if (!wasShown || !m_Countdown.Running()) ResetTween(m_Timer->TimeLeft());
}

void UIEnementEvent::ResetTween(float endTimerValue) {
    m_EndTimerValue = std::max(0.0f, endTimerValue);
    m_Countdown.Start(timerText, m_EndTimerValue, this, [this] { GetGameObject()->SetActive(false); });
}

void UIEnementEvent::KillTween() { m_Countdown.Stop(); }
