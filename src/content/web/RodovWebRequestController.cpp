#include "content/web/RodovWebRequestController.h"

#include <utility>

#include "data/Common/Serialization/Encoder/StubEncoder.h"
#include "data/Common/Serialization/Json/Fennick/JsonFennickMemorySerializer.h"
#include "platform/engine/Log.h"

namespace Common::RodovWebRequestSystem {

RodovWebRequestController::RodovWebRequestController()
    : m_Serializer(std::make_shared<Serialization::Json::Fennick::JsonFennickMemorySerializer>(
          std::make_shared<Serialization::Encoder::StubEncoder>())) {}

void RodovWebRequestController::Init() {
    if (!m_RodovWebRequester) m_RodovWebRequester = std::make_shared<RodovWebRequester>(m_Serializer);
}

std::shared_ptr<RodovWebRequester> RodovWebRequestController::Requester() {
    if (!m_RodovWebRequester) {
        // A request placed before Init would otherwise have nobody to send it.
        engine::Debug::LogError("RodovWebRequestController >>> a request was placed before Init");
        Init();
    }
    return m_RodovWebRequester;
}

void RodovWebRequestController::Place(std::shared_ptr<IRodovRequestHandler> handler, TokenPtr token) {
    m_RodovRequestQueue.Add(std::move(handler), std::move(token));
}

engine::Routine RodovWebRequestController::HandleRequests() {
    while (true) {
        co_await m_DelayBetweenRequest;
        Tick();
    }
}

void RodovWebRequestController::Tick() {
    // A request cancelled while its transfer runs is cut short, so its place comes free.
    if (m_RodovWebRequester) m_RodovWebRequester->Attempts().AbortCancelled();
    m_RodovFutureList.RemoveAlreadyCompleted();
    if (m_MaxRequestsInQueue != -1 && m_RodovFutureList.GetCount() >= m_MaxRequestsInQueue) return;
    auto next = m_RodovRequestQueue.Enqueue();
    if (!next.IsExist) return;
    const QueuedRequest& request = *next.Object;
    if (request.Value() && request.Value()->IsCancelled()) {
        request.Key()->GetFuture()->Complete();
        return;
    }
    m_RodovFutureList.Add(request.Key()->GetFuture());
    request.Key()->Run();
}

}  // namespace Common::RodovWebRequestSystem
