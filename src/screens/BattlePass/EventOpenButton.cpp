#include "screens/BattlePass/EventOpenButton.h"

void EventOpenButton::Init(bool IsOpen) {
    m_IsOpen = IsOpen;
    // A second Init replaces the first binding.
    m_Click = {};
    if (ui::Button* b = button.Get()) m_Click = b->onClick.Subscribe([this] { OnClickButton.Invoke(); });
    Apply();
}

void EventOpenButton::Apply() {
    if (ui::Button* b = button.Get()) b->SetEnabled(m_IsOpen);
    if (m_Repeat) m_Repeat->Kill();
    // Unscaled time: a paused game keeps the button's state.
    m_Repeat = tween::Tween::DelayedCall(m_ApplyPeriod, [this] {
        m_Repeat = nullptr;
        Apply();
    });
    m_Repeat->SetTarget(this);
}

void EventOpenButton::OnDestroy() {
    if (m_Repeat) m_Repeat->Kill();
    m_Repeat = nullptr;
}
