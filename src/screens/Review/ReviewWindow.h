#pragma once
// The mine review: the managers placed on the current location grouped by line kind, what
// each kind produces, a marker on the weakest kind, and a button that fires every ability
// that is ready.
#include <memory>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/services/IAnalyticEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "production/IMinesState.h"
#include "production/Managers/GroupManagersViewSettings.h"
#include "production/Managers/IManagersReviewWindow.h"
#include "screens/Review/MainPartReviewWindow.h"
#include "ui/Windows/Window.h"

class ReviewWindow final : public Window, public IManagersReviewWindow, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> activateBtn;
    engine::Ref<ui::Button> closeButton;
    // One per production line kind, in the order the window shows them.
    std::vector<engine::Ref<MainPartReviewWindow>> contentsPlacedManagers;
    engine::Ref<ui::RectTransform> m_Content;

    void Set(std::shared_ptr<GroupManagersViewSettings> viewSettings, int mineCount);
    // From the manager controller: what to show, and whether to open the window too.
    void SetReviewWindow(std::shared_ptr<ManagersWindowViewSettings> data, int shaftCount, bool open) override;
    void CheckImbalance();
    void OnClickActivateBtn();
    bool ActivateIdlingManagers();
    void SendAnalytics();
    // The current location's placed managers, fetched again.
    void Refill();
    const GroupManagersViewSettings* ViewSettings() const { return m_ViewSettings.get(); }

protected:
    void AtInit() override;
    void AtShow() override;

private:
    std::shared_ptr<GroupManagersViewSettings> m_ViewSettings;
    engine::Subscription m_Activate, m_Close;
    Hollin::Inject<IMinesState> m_MinesState{this};
    Hollin::Inject<services::IAnalyticEvents> m_AnalyticEvents{this};
};

HOLLIN_CLASS(ReviewWindow, .MonoController().Implements<IManagersReviewWindow>());
