/*
 * Plays the offline toast, first moving it next to the active window when there is one.
 */
#include "ui/Hud/NoInternetPopup.h"

#include "core/Hollin/Beans.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"

void NoInternetPopup::ShowPopup() {
    if (GUIController* gui = GUIController::Instance())
        if (NoInternetPopup* popup = gui->InternetPopup()) popup->Show();
}

void NoInternetPopup::Show() {
    engine::GameObject* toast = GetGameObject();
    toast->SetActive(true);
    WindowController* windows = m_WindowController ? m_WindowController : WindowController::Instance();
    if (windows && windows->HasActiveWindow()) {
        // Among the window's siblings, right after it. The toast fills its parent, as the
        // windows do theirs.
        engine::GameObject* window = windows->ActiveWindow()->GetGameObject();
        if (engine::GameObject* parent = window->GetParent(); parent && toast->GetParent() != parent) toast->SetParent(parent);
        // Going last first keeps the next step's index right. With the toast at 0 and the window
        // at 2 of three siblings, the move shifts the window to 1, and the toast then lands at 2,
        // just after it.
        toast->SetSiblingIndex(static_cast<int>(toast->GetParent()->GetChildCount()) - 1);
        toast->SetSiblingIndex(window->GetSiblingIndex() + 1);
    }
    Play(back, nullptr, show_time, wait_time);
}
