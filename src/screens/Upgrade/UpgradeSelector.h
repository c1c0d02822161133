#pragma once
// The row of step toggles; exactly one stands chosen.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "screens/Upgrade/UpgradeSteps.h"
#include "screens/Upgrade/UpgradeToggle.h"

namespace Windows::Upgrade {

class UpgradeSelector final : public engine::Component {
public:
    engine::Event<UpgradeSteps> OnSelectType;

    // ---- set in the scene: one toggle per step, in step order ----
    std::vector<engine::Ref<UpgradeToggle>> toggles;

    UpgradeSteps SelectedType = UpgradeSteps::x1;

    // The toggle of a step; null when the scene lacks it.
    UpgradeToggle* operator[](UpgradeSteps step) const;
    void Init();
    // 1, 10 and 50 for the fixed steps; 0 for Max, whose count the window works out.
    static int GetIncreaseLevelByUpgradeCoefType(UpgradeSteps step);

private:
    void OnToggleClick(UpgradeToggle* sender);

    std::vector<engine::Subscription> m_ToggleClicks;
};

}  // namespace Windows::Upgrade
