#pragma once
// Where the expedition controller meets the screens: its window through the window manager,
// and its button in the HUD's side column.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "progression/Expeditions/IExpeditionScreens.h"
#include "screens/Common/SideNoticeRelay.h"

class ExpeditionScreens final : public engine::Component, public IExpeditionScreens {
public:
    void ShowWindow() override;
    void ShowNotify(const std::string& type, const std::string& icon) override { m_Notices.Show(type, icon); }
    void HideNotify(const std::string& type) override { m_Notices.Hide(type); }
    engine::Event<const std::string&>& OnNotifyClicked() override { return m_Notices.Clicked(); }

private:
    SideNoticeRelay m_Notices;
};

HOLLIN_CLASS(ExpeditionScreens, .MonoController().Implements<IExpeditionScreens>());
