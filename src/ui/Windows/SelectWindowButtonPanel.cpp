/*
 * Gives each tab button its action, or disables the button when there is none.
 */
#include "ui/Windows/SelectWindowButtonPanel.h"

namespace {

void Bind(const engine::Ref<ui::Button>& button, std::function<void()> action) {
    if (!button) return;
    // Clearing first lets Init run again without a press firing old actions too.
    button->onClick.RemoveAllListeners();
    // Has to be read before the action is moved away below.
    button->interactable = static_cast<bool>(action);
    if (action) button->onClick.AddListener(std::move(action));
    button->RefreshTint();
}

}  // namespace

void SelectWindowButtonPanel::Init(std::function<void()> openManager, std::function<void()> openBriefcase, std::function<void()> openEquipment,
                                   std::function<void()> openMine) {
    Bind(m_ManagerButton, std::move(openManager));
    Bind(m_BriefcaseButton, std::move(openBriefcase));
    Bind(m_EquipmentButton, std::move(openEquipment));
    Bind(m_MineButton, std::move(openMine));
}
