/*
 * Compares on each update whether the line is wanted with whether it is shown, and calls the
 * shared help line only when the two differ.
 */
#include "tutorial/Action/HintText.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "tutorial/Action/HelpLine.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"

namespace Common::Tutorial::Action {

void HintText::Init() {
    if (m_HintKey.empty()) {
        engine::Debug::LogError("HintText >>> m_HintKey is empty");
        return;
    }
    m_Running = true;
    Show(Wanted());
}

void HintText::End() {
    const bool wasRunning = m_Running;
    m_Running = false;
    // A step that never started its line leaves the panel to whoever holds it.
    if (wasRunning) Show(false);
}

void HintText::Update() {
    if (m_Running) Show(Wanted());
}

bool HintText::Wanted() const {
    if (!::Tutorial::MayShowTheWay(*this)) return false;
    WindowController* windows = WindowController::Instance();
    Window* active = windows ? windows->ActiveWindow() : nullptr;
    if (!active) return true;
    // With a window in front the line needs that window on the list, so an empty list puts it away
    // over any window.
    return std::any_of(m_WhiteListWindows.begin(), m_WhiteListWindows.end(), [active](const engine::Ref<Window>& w) { return w.Get() == active; });
}

void HintText::Show(bool shown) {
    if (shown == m_Shown) return;
    // Without a panel m_Shown stays false, so the next Update tries again.
    if (shown && !::Tutorial::HelpLine::Show(this, m_HintKey)) return;
    if (!shown) ::Tutorial::HelpLine::Hide(this);
    m_Shown = shown;
}

}  // namespace Common::Tutorial::Action
