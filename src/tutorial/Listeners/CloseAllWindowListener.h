#pragma once
// Done when no window is left in front.
#include "tutorial/Listeners/TutorialListener.h"

namespace Common::Tutorial {

class CloseAllWindowListener final : public TutorialListener {
public:
    void Init() override;

    bool m_CheckOnStart = true;

private:
    void Check();
};

}  // namespace Common::Tutorial
