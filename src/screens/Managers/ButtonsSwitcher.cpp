/*
 * Lays out the category tabs of one production group and tracks which one is highlighted. SetGroup
 * hides the old tabs, collects the types the group offers, then places the matching tabs in a
 * centred row and records them as shown. It leaves none of them highlighted, so Activate or
 * ActivateFirst has to follow it.
 */
#include "screens/Managers/ButtonsSwitcher.h"

#include "core/Hollin/Beans.h"
#include "platform/ui/RectTransform.h"
#include "production/Managers/ManagerController.h"

namespace Windows::Managers {

namespace {
constexpr std::size_t kWideTabs = 4;
}

void ButtonsSwitcher::Init(std::function<void(ManagerType)> selectTabCallback) {
    for (auto& tab : buttons)
        if (tab) tab->Init(selectTabCallback);
}

void ButtonsSwitcher::HideAll() {
    for (auto& tab : buttons)
        if (tab) tab->GetGameObject()->SetActive(false);
    m_Shown.clear();
}

void ButtonsSwitcher::SetGroup(ProductionGroup group) {
    HideAll();
    std::vector<ManagerType> types;
    // The super managers' tab once the player owns one for this kind of line.
    IManagersModule* superManagers = Hollin::Beans::Find<IManagersModule>();
    // Stays false without a module, with a module of another manager type, without settings, or
    // when their view list is empty.
    bool withSuper = false;
    if (superManagers && superManagers->ManagerType() == ManagerType::Super)
        if (auto owned = superManagers->ConfigureWindowSettings(ManagerType::Super, LineKey(group, -1)))
            withSuper = !owned->GroupViewManagersSettings().Views().empty();
    for (ManagerType type : ManagerController::GetAllGroupTypes(group))
        if (type != ManagerType::Super || withSuper) types.push_back(type);
    // Five tabs are narrowed to the width of four.
    const float scale = types.size() > kWideTabs ? static_cast<float>(kWideTabs) / static_cast<float>(types.size()) : 1.0f;
    first_button = nullptr;
    active_button = nullptr;
    for (std::size_t i = 0; i < types.size(); ++i) {
        ManagerTabButton* tab = GetButton(types[i]);
        // A type without a tab leaves a gap in the row; if it is the first type, first_button
        // stays null and ActivateFirst does nothing.
        if (!tab) continue;
        if (i == 0) {
            tab->SetAligment(HAligment::Left);
            first_button = tab;
        } else if (i + 1 < types.size()) {
            tab->SetAligment(HAligment::Center);
        }
        // Not an else: a lone tab is both first and last, so it gets Left and then Right.
        if (i + 1 == types.size()) tab->SetAligment(HAligment::Right);
        tab->SetSelected(false);
        tab->GetGameObject()->SetActive(true);
        tab->GetGameObject()->localScale = {scale, scale, 1};
        // Centres the row on 0. With a step of 190, four tabs stand at -285, -95, 95 and 285; five
        // at scale 0.8 stand 152 apart, from -304 to 304.
        if (auto* rect = tab->GetGameObject()->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(types.size() - 1) / 2) * m_TabStep * scale, 0});
        m_Shown.emplace_back(tab);
    }
}

void ButtonsSwitcher::Activate(ManagerType type) {
    SelectedType = type;
    // Deselecting comes first, so activating the current tab again leaves it selected.
    if (auto* previous = active_button.Get()) previous->SetSelected(false);
    active_button = GetButton(type);
    if (auto* tab = active_button.Get()) tab->SetSelected(true);
}

void ButtonsSwitcher::ActivateFirst() {
    if (auto* first = first_button.Get()) Activate(first->Type());
}

ManagerTabButton* ButtonsSwitcher::GetButton(ManagerType type) const {
    for (const auto& tab : buttons)
        if (tab && tab->Type() == type) return tab.Get();
    return nullptr;
}

}  // namespace Windows::Managers
