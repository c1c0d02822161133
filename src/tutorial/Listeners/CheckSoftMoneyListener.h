#pragma once
// Done when an island's coins reach a sum (or, with `m_Larger` false, while they are below it).
#include "tutorial/Listeners/TutorialListener.h"
#include "production/LocationKeys.h"

namespace Common::Tutorial {

class CheckSoftMoneyListener final : public TutorialListener {
public:
    void Init() override;

    bool m_Larger = true;
    double m_MinSoftCount = 0;
    bool m_CheckOnStart = true;
    Island m_Island = Island::Island1;

private:
    void Check();
};

}  // namespace Common::Tutorial
