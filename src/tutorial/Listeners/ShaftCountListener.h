#pragma once
// Done once the shafts of the current location reach a count (or, the other way round, while
// they are still fewer).
#include "tutorial/Listeners/TutorialListener.h"

namespace Common::Tutorial {

class ShaftCountListener final : public TutorialListener {
public:
    void Init() override;

    bool m_CompleteOnSuccess = true;
    int m_MinesCount = 1;

private:
    bool Check();
};

}  // namespace Common::Tutorial
