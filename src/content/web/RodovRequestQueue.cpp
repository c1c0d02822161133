#include "content/web/RodovRequestQueue.h"

#include <utility>

namespace Common::RodovWebRequestSystem {

void RodovRequestQueue::Add(std::shared_ptr<IRodovRequestHandler> handler, std::shared_ptr<RodovCancellationToken> token) {
    m_RequestHandlers.emplace_back(std::move(handler), std::move(token));
}

Utils::Result<std::shared_ptr<QueuedRequest>> RodovRequestQueue::Enqueue() {
    if (m_RequestHandlers.empty()) return Utils::Result<std::shared_ptr<QueuedRequest>>::Fail();
    auto first = std::make_shared<QueuedRequest>(std::move(m_RequestHandlers.front()));
    m_RequestHandlers.erase(m_RequestHandlers.begin());
    return Utils::Result<std::shared_ptr<QueuedRequest>>::Success(std::move(first));
}

}  // namespace Common::RodovWebRequestSystem
