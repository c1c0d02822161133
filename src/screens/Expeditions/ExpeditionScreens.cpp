#include "screens/Expeditions/ExpeditionScreens.h"

#include "screens/Common/ScreenHelpers.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"

void ExpeditionScreens::ShowWindow() {
    WindowController* windows = WindowController::Instance();
    ExpeditionWindow* window = windows ? windows->GetWindow<ExpeditionWindow>() : nullptr;
    if (!window) return;
    window->SetWindow();
    window->Show();
}

void ExpeditionScreens::ShowNotify(const std::string& type, const std::string& icon) {
    if (SpecialNotifyManager* notifys = ScreenHelpers::Notifys()) notifys->ShowNotify(type, icon, false, nullptr);
}

void ExpeditionScreens::HideNotify(const std::string& type) {
    if (SpecialNotifyManager* notifys = ScreenHelpers::Notifys()) notifys->HideNotify(type);
}

engine::Event<const std::string&>& ExpeditionScreens::OnNotifyClicked() {
    if (!m_NotifySource)
        if (SpecialNotifyManager* notifys = ScreenHelpers::Notifys())
            m_NotifySource = notifys->OnNotifyClicked.Subscribe([this](const std::string& type) { m_NotifyClicked.Invoke(type); });
    return m_NotifyClicked;
}
