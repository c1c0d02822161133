#pragma once
// Requests waiting to be sent, first in, first out.
#include <memory>
#include <vector>

#include "content/web/IRodovRequestHandler.h"
#include "content/web/RodovCancellationToken.h"
#include "core/CommonUtilsResult.h"
#include "core/Pair.h"

namespace Common::RodovWebRequestSystem {

using QueuedRequest = Utils::Pair<std::shared_ptr<IRodovRequestHandler>, std::shared_ptr<RodovCancellationToken>>;

class RodovRequestQueue {
public:
    void Add(std::shared_ptr<IRodovRequestHandler> handler, std::shared_ptr<RodovCancellationToken> token);
    // Takes the first request out; IsExist is false when there was none.
    Utils::Result<std::shared_ptr<QueuedRequest>> Enqueue();
    std::size_t Count() const { return m_RequestHandlers.size(); }
    void Clear() { m_RequestHandlers.clear(); }

private:
    std::vector<QueuedRequest> m_RequestHandlers;
};

}  // namespace Common::RodovWebRequestSystem
