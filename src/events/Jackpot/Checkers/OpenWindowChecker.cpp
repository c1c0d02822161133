/*
 * Follows the window state in m_IsOpen, seeded from the manager and then kept by its events.
 */
#include "events/Jackpot/Checkers/OpenWindowChecker.h"

#include "ui/Windows/WindowController.h"

namespace Jackpot {

void OpenWindowChecker::Listen() {
    WindowController* windows = m_Windows ? m_Windows : WindowController::Instance();
    m_IsOpen = windows && windows->HasActiveWindow();
    if (!windows) return;
    Keep(windows->OnSomeWindowShown.Subscribe([this] { m_IsOpen = true; }));
    Keep(windows->OnAllWindowsClosed.Subscribe([this] {
        // Cleared before Recheck, because the check reads it through ValidateState.
        m_IsOpen = false;
        Recheck();
    }));
}

}  // namespace Jackpot
