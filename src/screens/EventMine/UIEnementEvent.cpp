#include "screens/EventMine/UIEnementEvent.h"

#include <cmath>

#include "core/TextLib.h"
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
            if (self) self->SetActive(true);
        });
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
    if (!show) KillTween();
    else if (!wasShown || !m_TimeTween) ResetTween(m_Timer->TimeLeft());
}

void UIEnementEvent::ResetTween(float endTimerValue) {
    KillTween();
    m_EndTimerValue = std::max(0.0f, endTimerValue);
    // Starts from this countdown's own whole seconds, so the first change never shows the
    // number a previous countdown ended on.
    m_LastSeconds = static_cast<int>(std::ceil(m_EndTimerValue));
    if (ui::Text* text = timerText.Get()) text->SetText(TextLib::ToDaysTime(m_EndTimerValue, true));
    engine::Ref<UIEnementEvent> self(this);
    m_TimeTween = tween::Tween::Float(m_EndTimerValue, 0, std::max(m_EndTimerValue, 0.01f), [self](float value) {
                      if (self) self->Tick(value);
                  })
                      ->SetEase(tween::Ease::Linear)
                      ->SetTarget(this)
                      ->OnComplete([self] {
                          if (!self) return;
                          self->m_TimeTween = nullptr;
                          self->GetGameObject()->SetActive(false);
                      });
}

void UIEnementEvent::Tick(float value) {
    const int seconds = static_cast<int>(value);
    if (seconds == m_LastSeconds) return;
    // The previous whole second: what is left with any fraction counted as a full second.
    const std::string text = TextLib::ToDaysTime(static_cast<float>(m_LastSeconds), true);
    if (ui::Text* label = timerText.Get(); label && label->GetText() != text) label->SetText(text);
    m_LastSeconds = seconds;
}

void UIEnementEvent::KillTween() {
    if (m_TimeTween) m_TimeTween->Kill();
    m_TimeTween = nullptr;
}
