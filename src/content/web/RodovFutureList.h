#pragma once
// The futures of the requests in flight.
#include <memory>
#include <vector>

#include "content/web/ICompletable.h"

namespace Common::RodovWebRequestSystem {

class RodovFutureList {
public:
    void Add(std::shared_ptr<ICompletable> completable) { m_Completables.push_back(std::move(completable)); }
    void RemoveAlreadyCompleted();
    int GetCount() const { return static_cast<int>(m_Completables.size()); }
    void Clear() { m_Completables.clear(); }

private:
    std::vector<std::shared_ptr<ICompletable>> m_Completables;
};

}  // namespace Common::RodovWebRequestSystem
