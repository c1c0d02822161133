/*
 * Turns window events and a caller's condition into one visible-or-hidden state for an arrow. Init
 * subscribes and checks at once; the events and outside calls lead to Check, which works out the
 * state and lets Apply pass on changes.
 */
#include "tutorial/ArrowStarters/ArrowWindowsListener.h"

#include <algorithm>

#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"

namespace Common::Tutorial::ArrowStarters {

void ArrowWindowsListener::Init(WindowController* windowController, ::Tutorial::ITutorialArrowClick* arrow,
                                const std::vector<engine::Ref<Window>>& whiteListWindows, std::function<bool()> mayShow) {
    m_WindowController = windowController;
    m_Arrow = arrow;
    m_WhiteListWindows = whiteListWindows;
    m_MayShow = std::move(mayShow);
    // With no remembered state, the first Check sets the arrow whichever way it comes out, even
    // when a former arrow had the same state.
    m_Shown.reset();
    m_Subscriptions.clear();
    // Must be set before the Check below, which does nothing while not listening.
    m_Listening = true;
    if (m_WindowController) {
        m_Subscriptions.push_back(m_WindowController->OnAllWindowsClosed.Subscribe([this] { Check(); }));
        m_Subscriptions.push_back(m_WindowController->OnSomeWindowOpened.Subscribe([this] { Check(); }));
        m_Subscriptions.push_back(m_WindowController->OnSomeWindowClosed.Subscribe([this] { Check(); }));
    }
    Check();
}

void ArrowWindowsListener::Check() {
    if (!m_Listening) return;
    Window* active = m_WindowController ? m_WindowController->ActiveWindow() : nullptr;
    const bool windowsAllow = !active || std::any_of(m_WhiteListWindows.begin(), m_WhiteListWindows.end(),
                                                     [active](const engine::Ref<Window>& window) { return window.Get() == active; });
    // The lesson's condition is not asked while a window forbids the arrow; a missing condition
    // counts as yes.
    Apply(windowsAllow && (!m_MayShow || m_MayShow()));
}

void ArrowWindowsListener::Apply(bool shown) {
    if (m_Shown == shown) return;
    m_Shown = shown;
    if (!m_Arrow) return;
    if (shown)
        m_Arrow->SetActive();
    else
        m_Arrow->SetInactive();
}

}  // namespace Common::Tutorial::ArrowStarters
