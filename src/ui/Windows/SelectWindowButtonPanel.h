#pragma once
// The four-tab bar of the super-manager windows (managers, briefcases, equipment, mine).
#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

class SelectWindowButtonPanel : public engine::Component {
public:
    engine::Ref<ui::Button> m_ManagerButton;
    engine::Ref<ui::Button> m_BriefcaseButton;
    engine::Ref<ui::Button> m_EquipmentButton;
    engine::Ref<ui::Button> m_MineButton;

    // A tab without an action stays visible but cannot be pressed.
    void Init(std::function<void()> openManager, std::function<void()> openBriefcase, std::function<void()> openEquipment,
              std::function<void()> openMine);
};
