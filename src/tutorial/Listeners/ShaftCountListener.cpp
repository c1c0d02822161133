/*
 * Compares the number of shafts with a target at the start and after each added shaft.
 */
#include "tutorial/Listeners/ShaftCountListener.h"
#include "core/Hollin/Beans.h"
#include "production/IMinesState.h"

namespace Common::Tutorial {

void ShaftCountListener::Init() {
    auto* mines = Hollin::Beans::Find<IMinesState>();
    if (!mines) return;
    Watch(mines->OnMineAdded().Subscribe([this](int) { Check(); }));
    Check();
}

bool ShaftCountListener::Check() {
    auto* mines = Hollin::Beans::Find<IMinesState>();
    // With a target of 3 and m_CompleteOnSuccess false, 2 shafts fire and 3 do not.
    if (!mines || (mines->MinesCount() >= m_MinesCount) != m_CompleteOnSuccess) return false;
    Fire();
    return true;
}

}  // namespace Common::Tutorial
