/*
 * Keeps one step of the toggle row chosen and announces changes. A toggle's click reaches
 * OnToggleClick, which moves the highlight, stores the step and then raises OnSelectType.
 */
#include "screens/Upgrade/UpgradeSelector.h"

namespace Windows::Upgrade {

UpgradeToggle* UpgradeSelector::operator[](UpgradeSteps step) const {
    // A negative step wraps to a huge index and also ends as null.
    const auto index = static_cast<std::size_t>(step);
    return index < toggles.size() ? toggles[index].Get() : nullptr;
}

void UpgradeSelector::Init() {
    // Old subscriptions go first, so a repeated Init does not handle one click twice.
    m_ToggleClicks.clear();
    for (auto& toggle : toggles) {
        if (!toggle) continue;
        toggle->Init();
        toggle->SetSelected(false);
        m_ToggleClicks.push_back(toggle->OnClick.Subscribe([this](UpgradeToggle* sender) { OnToggleClick(sender); }));
    }
    if (UpgradeToggle* chosen = (*this)[SelectedType]) chosen->SetSelected(true);
}

void UpgradeSelector::OnToggleClick(UpgradeToggle* sender) {
    if (!sender) return;
    if (UpgradeToggle* current = (*this)[SelectedType]) current->SetSelected(false);
    sender->SetSelected(true);
    // Stored before the event, because the window's handler reads SelectedType while it redraws.
    SelectedType = sender->type;
    OnSelectType.Invoke(SelectedType);
}

int UpgradeSelector::GetIncreaseLevelByUpgradeCoefType(UpgradeSteps step) {
    switch (step) {
        case UpgradeSteps::x1: return 1;
        case UpgradeSteps::x10: return 10;
        case UpgradeSteps::x50: return 50;
        default: return 0;
    }
}

}  // namespace Windows::Upgrade
