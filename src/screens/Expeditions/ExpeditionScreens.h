#pragma once
// Where the expedition controller meets the screens: its window through the window manager,
// and its button in the HUD's side column.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "progression/Expeditions/IExpeditionScreens.h"

class ExpeditionScreens final : public engine::Component, public IExpeditionScreens {
public:
    void ShowWindow() override;
    void ShowNotify(const std::string& type, const std::string& icon) override;
    void HideNotify(const std::string& type) override;
    engine::Event<const std::string&>& OnNotifyClicked() override;

private:
    engine::Event<const std::string&> m_NotifyClicked;
    engine::Subscription m_NotifySource;
};

HOLLIN_CLASS(ExpeditionScreens, .MonoController().Implements<IExpeditionScreens>());
