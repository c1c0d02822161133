/*
 * Forwards the scene button's clicks to OnClick and draws the level and arrows.
 */
#include "production/LineUpgradeButton.h"

#include <string>

void LineUpgradeButton::Init() {
    ui::Button* button = m_UpdateButton.Get();
    if (!button) return;
    // Clearing first lets Init run again without one click raising OnClick twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { OnClick.Invoke(); });
}

void LineUpgradeButton::SetLevel(int level) {
    // Widened first, so adding 1 to the largest int cannot overflow.
    if (ui::Text* label = m_Level.Get()) label->SetText(std::to_string(static_cast<long long>(level) + 1));
}

void LineUpgradeButton::ShowArrow(int count) {
    ActiveArrows = count;
    for (std::size_t i = 0; i < m_Arrows.size(); ++i)
        if (engine::GameObject* arrow = m_Arrows[i].Get()) arrow->SetActive(static_cast<int>(i) < count);
}
