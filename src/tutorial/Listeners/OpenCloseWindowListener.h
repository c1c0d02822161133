#pragma once
// Done when one window has opened (or closed); with the check at the start, a window that is
// already so finishes the step at once.
#include "tutorial/Listeners/TutorialListener.h"

class Window;

namespace Common::Tutorial {

class OpenCloseWindowListener final : public TutorialListener {
public:
    void Init() override;

    Window* m_TargetWindow = nullptr;
    bool m_ForOpen = true;
    bool m_CheckOnStart = false;
};

}  // namespace Common::Tutorial
