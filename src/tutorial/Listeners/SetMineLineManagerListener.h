#pragma once
// Done when a shaft has a manager (or has none); without one yet it can wait for the next
// manager placed on a line of that id.
#include "tutorial/Listeners/TutorialListener.h"

namespace Common::Tutorial {

class SetMineLineManagerListener final : public TutorialListener {
public:
    void Init() override;

    int m_IndexLine = 0;
    bool m_IsManager = true;
    bool m_IsSubscribe = true;
};

}  // namespace Common::Tutorial
