#include "screens/Ads/SpeedUpButton.h"

#include "core/TextLib.h"
#include "platform/engine/GameObject.h"

void SpeedUpButton::Start() {
    if (ui::Button* b = button.Get()) b->onClick.AddListener([this] { m_OnClick.Invoke(); });
    Refresh();
}

void SpeedUpButton::SetPercent(const RefTimer* timer, float maxValue) {
    m_Timer = timer ? std::optional<RefTimer>(*timer) : std::nullopt;
    m_MaxValue = maxValue > 0 ? maxValue : 1;
    Refresh();
}

void SpeedUpButton::Update() { Refresh(); }

void SpeedUpButton::Refresh() {
    const float left = TimeLeft();
    if (ui::Image* fill = mask.Get()) fill->SetFillAmount(left / m_MaxValue);
    if (engine::GameObject* plate = timer_plate.Get(); plate && plate->ActiveSelf() != (left > 0)) plate->SetActive(left > 0);
    if (ui::Text* text = timer_lbl.Get(); text && left > 0) text->SetText(TextLib::ToDaysTime(left));
}
