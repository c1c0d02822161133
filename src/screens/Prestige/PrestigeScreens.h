/*
 * Joins two separate paths behind one interface: window requests go to m_Windows, and notices go
 * to m_Notices, which also supplies the click event. The window's own unhide event is repeated
 * through m_Unhidden, so listeners need not know the window.
 */
#pragma once
// Where the prestige controller meets the screens: the prestige windows through the window
// manager, and its button in the HUD's side column.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "screens/Common/SideNoticeRelay.h"
#include "ui/Windows/WindowController.h"
#include "world/Prestige/IPrestigeScreens.h"

class PrestigeScreens final : public engine::Component, public IPrestigeScreens, public Hollin::Injectable {
public:
    void SetPrestigeWindow(PrestigeController& controller, bool show) override;
    engine::Event<>& OnPrestigeWindowUnhidden() override;
    void ShowPrestigeConfirm(const LocationKey& key) override;
    void SetBuyPrestige(std::function<void()> callback) override;
    void ShowNotify(const std::string& type, const std::string& icon) override { m_Notices.Show(type, icon); }
    void HideNotify(const std::string& type) override { m_Notices.Hide(type); }
    engine::Event<const std::string&>& OnNotifyClicked() override { return m_Notices.Clicked(); }
    void CloseAllWindows() override;

private:
    Hollin::Inject<WindowController> m_Windows{this};
    // Handed out by reference, so it must live as long as its listeners use it.
    engine::Event<> m_Unhidden;
    SideNoticeRelay m_Notices;
    // Empty until OnPrestigeWindowUnhidden first finds the window; being set is what prevents a
    // second subscription.
    engine::Subscription m_UnhiddenSource;
};

HOLLIN_CLASS(PrestigeScreens, .MonoController().Implements<IPrestigeScreens>());
