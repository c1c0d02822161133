#include "screens/Expeditions/ExpeditionScreens.h"

#include "screens/Expeditions/ExpeditionWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"

namespace {
SpecialNotifyManager* Notifys() {
    GUIController* gui = GUIController::Instance();
    return gui ? gui->SpecialNotifys() : nullptr;
}
}  // namespace

void ExpeditionScreens::ShowWindow() {
    WindowController* windows = WindowController::Instance();
    ExpeditionWindow* window = windows ? windows->GetWindow<ExpeditionWindow>() : nullptr;
    if (!window) return;
    window->SetWindow();
    window->Show();
}

void ExpeditionScreens::ShowNotify(const std::string& type, const std::string& icon) {
    if (SpecialNotifyManager* notifys = Notifys()) notifys->ShowNotify(type, icon, false, nullptr);
}

void ExpeditionScreens::HideNotify(const std::string& type) {
    if (SpecialNotifyManager* notifys = Notifys()) notifys->HideNotify(type);
}

engine::Event<const std::string&>& ExpeditionScreens::OnNotifyClicked() {
    if (!m_NotifySource)
        if (SpecialNotifyManager* notifys = Notifys())
            m_NotifySource = notifys->OnNotifyClicked.Subscribe([this](const std::string& type) { m_NotifyClicked.Invoke(type); });
    return m_NotifyClicked;
}
