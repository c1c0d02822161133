#include "content/web/RodovFutureList.h"

namespace Common::RodovWebRequestSystem {

void RodovFutureList::RemoveAlreadyCompleted() {
    std::erase_if(m_Completables, [](const std::shared_ptr<ICompletable>& c) { return !c || c->IsCompleted(); });
}

}  // namespace Common::RodovWebRequestSystem
