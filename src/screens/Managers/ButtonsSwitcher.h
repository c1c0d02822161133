#pragma once
// The tab bar of the manager categories of one production group, in the group's order.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "production/LocationKeys.h"
#include "screens/Managers/ManagerTabButton.h"

namespace Windows::Managers {

class ButtonsSwitcher final : public engine::Component {
public:
    // ---- set in the template ----
    std::vector<engine::Ref<ManagerTabButton>> buttons;
    // From one tab's centre to the next.
    float m_TabStep = 190;

    ManagerType SelectedType = ManagerType::MineSpeed;

    void Init(std::function<void(ManagerType)> selectTabCallback);
    // Shows the tabs of the group's categories (not the super managers', who have no roster here).
    void SetGroup(ProductionGroup group);
    void Activate(ManagerType type);
    void ActivateFirst();
    void HideAll();
    ManagerTabButton* GetButton(ManagerType type) const;
    // The tabs shown, left to right.
    const std::vector<engine::Ref<ManagerTabButton>>& Shown() const { return m_Shown; }

private:
    engine::Ref<ManagerTabButton> active_button;
    engine::Ref<ManagerTabButton> first_button;
    std::vector<engine::Ref<ManagerTabButton>> m_Shown;
};

}  // namespace Windows::Managers
