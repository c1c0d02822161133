/*
 * Turns a window's finished opening or closing into the end of a step.
 */
#include "tutorial/Listeners/OpenCloseWindowListener.h"
#include "platform/engine/Log.h"
#include "ui/Windows/Window.h"

namespace Common::Tutorial {

void OpenCloseWindowListener::Init() {
    if (!m_TargetWindow) {
        engine::Debug::LogError("OpenCloseWindowListener >>> m_TargetWindow is null");
        return;
    }
    // Firing here returns before the subscription, so a step finished at once leaves no watch
    // behind.
    if (m_CheckOnStart && m_TargetWindow->IsOpen() == m_ForOpen) {
        Fire();
        return;
    }
    auto& event = m_ForOpen ? m_TargetWindow->OnEndShow : m_TargetWindow->OnEndClose;
    Watch(event.Subscribe([this](Window*) { Fire(); }));
}

}  // namespace Common::Tutorial
