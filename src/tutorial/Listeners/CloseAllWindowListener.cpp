/*
 * Looks for active windows when the all-closed event comes and, with m_CheckOnStart, at the start.
 */
#include "tutorial/Listeners/CloseAllWindowListener.h"
#include "ui/Windows/WindowController.h"

namespace Common::Tutorial {

void CloseAllWindowListener::Init() {
    WindowController* windows = WindowController::Instance();
    if (!windows) return;
    Watch(windows->OnAllWindowsClosed.Subscribe([this] { Check(); }));
    if (m_CheckOnStart) Check();
}

void CloseAllWindowListener::Check() {
    WindowController* windows = WindowController::Instance();
    // The state is asked again even on the event, so a window opened meanwhile by another handler
    // holds the step back.
    if (windows && !windows->HasActiveWindow()) Fire();
}

}  // namespace Common::Tutorial
