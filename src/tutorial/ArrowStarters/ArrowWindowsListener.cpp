#include "tutorial/ArrowStarters/ArrowWindowsListener.h"

#include <algorithm>

#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"

namespace Common::Tutorial::ArrowStarters {

void ArrowWindowsListener::Init(WindowController* windowController, ::Tutorial::ITutorialArrowClick* arrow,
                                const std::vector<engine::Ref<Window>>& whiteListWindows) {
    m_WindowController = windowController;
    m_Arrow = arrow;
    m_WhiteListWindows = whiteListWindows;
    m_Subscriptions.clear();
    if (m_WindowController) {
        m_Subscriptions.push_back(m_WindowController->OnAllWindowsClosed.Subscribe([this] { Show(); }));
        m_Subscriptions.push_back(m_WindowController->OnSomeWindowOpened.Subscribe([this] { Check(); }));
        m_Subscriptions.push_back(m_WindowController->OnSomeWindowClosed.Subscribe([this] { Check(); }));
    }
    Check();
}

void ArrowWindowsListener::Check() {
    Window* active = m_WindowController ? m_WindowController->ActiveWindow() : nullptr;
    if (!active) {
        Show();
        return;
    }
    const bool listed = std::any_of(m_WhiteListWindows.begin(), m_WhiteListWindows.end(),
                                    [active](const engine::Ref<Window>& window) { return window.Get() == active; });
    if (listed) {
        Show();
    } else {
        Hide();
    }
}

void ArrowWindowsListener::Show() {
    if (m_Arrow) m_Arrow->SetActive();
}

void ArrowWindowsListener::Hide() {
    if (m_Arrow) m_Arrow->SetInactive();
}

}  // namespace Common::Tutorial::ArrowStarters
