#pragma once
// The shop of the three briefcases: one view per briefcase, and the tab back to the super
// managers.
#include <functional>
#include <memory>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "equipment/Briefcases/BriefcaseConfig.h"
#include "platform/ui/Button.h"
#include "screens/Briefcases/BriefcaseView.h"
#include "ui/Windows/Window.h"

class BriefcaseWindow final : public Window {
public:
    // ---- set in the scene ----
    std::vector<engine::Ref<BriefcaseView>> m_BriefcaseViews;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_SuperManagersTab;

    BriefcaseWindow& SetBuyAction(BriefcaseOpenButton::OpenAction action) {
        m_Action = std::move(action);
        return *this;
    }
    BriefcaseWindow& SetOpenSuperManagers(std::function<void()> action);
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
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    BriefcaseOpenButton::OpenAction m_Action;
    FragmentsBriefcaseController* m_FragmentController = nullptr;
    std::shared_ptr<const BriefcaseConfig> m_BriefcaseInfo;
};

HOLLIN_CLASS(BriefcaseWindow, .MonoController());
