#pragma once
// Keeps a step's arrow out of sight while a window that has nothing to do with the step is in
// front: the arrow shows when no window is open or the window in front is on the white list,
// and its lesson may show the way.
#include <functional>
#include <optional>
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
    void Init(WindowController* windowController, ::Tutorial::ITutorialArrowClick* arrow, const std::vector<engine::Ref<Window>>& whiteListWindows,
              std::function<bool()> mayShow = {});
    // The arrow keeps its last visibility.
    void Stop() {
        m_Subscriptions.clear();
        m_Listening = false;
    }
    bool IsListening() const { return m_Listening; }
    // Shows or hides the arrow as the windows and its lesson's turn say; the arrow is touched
    // only when that changes, so that its finger's animation runs on.
    void Check();

private:
    void Apply(bool shown);

    WindowController* m_WindowController = nullptr;
    ::Tutorial::ITutorialArrowClick* m_Arrow = nullptr;
    std::vector<engine::Ref<Window>> m_WhiteListWindows;
    std::function<bool()> m_MayShow;
    std::vector<engine::Subscription> m_Subscriptions;
    std::optional<bool> m_Shown;
    bool m_Listening = false;
};

}  // namespace Common::Tutorial::ArrowStarters
