#pragma once
// The shop of the three briefcases: one view per briefcase, the gem counters, the way to the
// shop's token packs and the tabs to the other super-manager windows (its own tab is off).
#include <functional>
#include <memory>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "equipment/Briefcases/BriefcaseConfig.h"
#include "platform/ui/Button.h"
#include "screens/Briefcases/BriefcaseView.h"
#include "screens/Views/ContinentCurrencyIndicator.h"
#include "ui/Windows/SelectWindowButtonPanel.h"
#include "ui/Windows/Window.h"

class BriefcaseWindow final : public Window {
public:
    // ---- set in the scene ----
    std::vector<engine::Ref<BriefcaseView>> m_BriefcaseViews;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<SelectWindowButtonPanel> m_SelectWindowButtonPanel;
    engine::Ref<ui::Button> m_ToShopButton;
    std::vector<engine::Ref<Prefabs::UI::Currency::ContinentCurrencyIndicator>> m_Indicators;

    BriefcaseWindow& SetBuyAction(BriefcaseOpenButton::OpenAction action) {
        m_Action = std::move(action);
        return *this;
    }
    // The super-manager shop, the equipment and the continent mines; each closes this window first.
    BriefcaseWindow& SetButtonPanelActions(std::function<void()> openManager, std::function<void()> openEquipment, std::function<void()> openMine);
    BriefcaseWindow& SetToShopAction(std::function<void()> action);
    BriefcaseWindow& SetFragmentsController(FragmentsBriefcaseController* store) {
        m_FragmentController = store;
        return *this;
    }
    BriefcaseWindow& SetChances(std::shared_ptr<const BriefcaseConfig> infos) {
        m_BriefcaseInfo = std::move(infos);
        return *this;
    }
    // Gives every view the chances of the first config info of its id.
    BriefcaseWindow& ConfigureViews();

protected:
    void AtInit() override;

private:
    // The action after this window has closed; none stays none.
    std::function<void()> Leaving(std::function<void()> action);

    BriefcaseOpenButton::OpenAction m_Action;
    FragmentsBriefcaseController* m_FragmentController = nullptr;
    std::shared_ptr<const BriefcaseConfig> m_BriefcaseInfo;
};

HOLLIN_CLASS(BriefcaseWindow, .MonoController());
