/*
 * Forwards a feature's notices to the HUD's side column, found anew on each call; a Show or Hide
 * made while there is no column is dropped.
 */
#include "screens/Common/SideNoticeRelay.h"

#include "screens/Common/ScreenHelpers.h"
#include "ui/Hud/SideNotifyManager.h"

void SideNoticeRelay::Show(const std::string& type, const std::string& icon) {
    if (SpecialNotifyManager* notifys = ScreenHelpers::Notifys()) notifys->ShowNotify(type, icon, false, nullptr);
}

void SideNoticeRelay::Hide(const std::string& type) {
    if (SpecialNotifyManager* notifys = ScreenHelpers::Notifys()) notifys->HideNotify(type);
}

engine::Event<const std::string&>& SideNoticeRelay::Clicked() {
    // Once held, the subscription is not made again, so a tap is not passed on twice.
    if (!m_Source)
        if (SpecialNotifyManager* notifys = ScreenHelpers::Notifys())
            m_Source = notifys->OnNotifyClicked.Subscribe([this](const std::string& type) { m_Clicked.Invoke(type); });
    return m_Clicked;
}
