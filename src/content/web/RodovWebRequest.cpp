#include "content/web/RodovWebRequest.h"

namespace Common::RodovWebRequestSystem {

void RodovWebRequest::AbortCancelled() {
    std::erase_if(m_InFlight, [](const InFlight& f) { return f.transfer.expired(); });
    for (InFlight& f : m_InFlight)
        if (f.token->IsCancelled())
            if (auto transfer = f.transfer.lock()) transfer->Abort();
}

std::size_t RodovWebRequest::TransfersInFlight() const {
    std::size_t count = 0;
    for (const InFlight& f : m_InFlight)
        if (auto transfer = f.transfer.lock(); transfer && !transfer->IsDone()) ++count;
    return count;
}

}  // namespace Common::RodovWebRequestSystem
