#include "events/Jackpot/Checkers/OpenWindowChecker.h"

#include "ui/Windows/WindowController.h"

namespace Jackpot {

void OpenWindowChecker::Init(std::function<void()> validateCallback) {
    m_Callback = std::move(validateCallback);
    WindowController* windows = m_Windows ? m_Windows : WindowController::Instance();
    m_IsOpen = windows && windows->HasActiveWindow();
    if (!windows) return;
    m_OnShown = windows->OnSomeWindowShown.Subscribe([this] { m_IsOpen = true; });
    m_OnAllClosed = windows->OnAllWindowsClosed.Subscribe([this] {
        m_IsOpen = false;
        if (auto callback = m_Callback) callback();
    });
}

void OpenWindowChecker::Off() {
    m_Callback = nullptr;
    m_OnShown = {};
    m_OnAllClosed = {};
}

}  // namespace Jackpot
