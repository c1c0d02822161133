#pragma once
// Keeps a step's arrow out of sight while a window that has nothing to do with the step is in
// front: the arrow shows when no window is open or the window in front is on the white list.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "tutorial/Tutorial/ITutorialArrowClickPool.h"

class Window;
class WindowController;

namespace Common::Tutorial::ArrowStarters {

class ArrowWindowsListener {
public:
    // Without an arrow nothing is shown or hidden; the listener still follows the windows.
    void Init(WindowController* windowController, ::Tutorial::ITutorialArrowClick* arrow, const std::vector<engine::Ref<Window>>& whiteListWindows);
    // The arrow keeps its last visibility.
    void Stop() { m_Subscriptions.clear(); }
    bool IsListening() const { return !m_Subscriptions.empty(); }

private:
    void Check();
    void Show();
    void Hide();

    WindowController* m_WindowController = nullptr;
    ::Tutorial::ITutorialArrowClick* m_Arrow = nullptr;
    std::vector<engine::Ref<Window>> m_WhiteListWindows;
    std::vector<engine::Subscription> m_Subscriptions;
};

}  // namespace Common::Tutorial::ArrowStarters
