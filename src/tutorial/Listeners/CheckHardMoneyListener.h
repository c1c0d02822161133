#pragma once
// Done when the gems exceed a sum (strictly more).
#include "tutorial/Listeners/TutorialListener.h"

namespace Common::Tutorial {

class CheckHardMoneyListener final : public TutorialListener {
public:
    void Init() override;

    double m_MinHardCount = 0;
    bool m_CheckOnStart = true;

private:
    void Check();
};

}  // namespace Common::Tutorial
