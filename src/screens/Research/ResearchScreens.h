/*
 * Lets code that knows just IResearchScreens drive the lab's windows and side notices. Window
 * requests go through the injected WindowController, notices are passed on to m_Notices, and the
 * window's begin-show event is relayed by m_BeginShow, so a listener needs no window at hand.
 */
#pragma once
// Where the research controller meets its screens, through the window manager.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "progression/Research/IResearchScreens.h"
#include "screens/Common/SideNoticeRelay.h"
#include "ui/Windows/WindowController.h"

class ResearchScreens final : public engine::Component, public IResearchScreens, public Hollin::Injectable {
public:
    void SetDescriptions(const std::vector<ResearchDescription>& descriptions) override;
    void ShowResearchWindow() override;
    engine::Event<>& OnBeginShow() override;
    void ShowNotEnoughPoints(const std::string& iconPrice, Island island, int missing, const std::string& currencySprite) override;
    void ShowOpenResearch(const ResearchDescription& description, engine::Vector3 startPosition) override;
    void ShowResetWindow(int allSpent, const std::vector<ResearchDataIsland>& entries) override;
    void ShowResetNotice() override;
    void ShowNotify(const std::string& type, const std::string& icon) override { m_Notices.Show(type, icon); }
    void HideNotify(const std::string& type) override { m_Notices.Hide(type); }
    engine::Event<const std::string&>& OnNotifyClicked() override { return m_Notices.Clicked(); }

private:
    Hollin::Inject<WindowController> m_Windows{this};
    SideNoticeRelay m_Notices;
    engine::Event<> m_BeginShow;
    // Also marks that the relay is connected. Being declared after m_BeginShow, it is destroyed
    // before it; keep this order, as the listener it stands for invokes that event.
    engine::Subscription m_BeginShowSource;
};

HOLLIN_CLASS(ResearchScreens, .MonoController().Implements<IResearchScreens>());
