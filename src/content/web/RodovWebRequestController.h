#pragma once
// The request queue and its pump: one request leaves the queue per tick (every 0.5 s), and
// only while fewer than three are in flight. A request cancelled while queued is never sent.
#include <memory>

#include "content/web/IRodovWebRequestController.h"
#include "content/web/RodovFutureList.h"
#include "content/web/RodovRequestQueue.h"
#include "content/web/RodovWebRequestConstants.h"
#include "core/Hollin/ClassInfo.h"

namespace Common::RodovWebRequestSystem {

class RodovWebRequestController final : public IRodovWebRequestController {
public:
    RodovWebRequestController();
    RodovWebRequestController(const RodovWebRequestController&) = delete;
    RodovWebRequestController& operator=(const RodovWebRequestController&) = delete;

    // Makes the requester; must have run before a request is placed.
    void Init();
    engine::Routine HandleRequests() override;
    // One tick of the pump, without its wait.
    void Tick();

    std::size_t QueuedCount() const { return m_RodovRequestQueue.Count(); }
    int InFlightCount() const { return m_RodovFutureList.GetCount(); }
    void SetMaxRequestsInQueue(int max) { m_MaxRequestsInQueue = max; }

protected:
    std::shared_ptr<RodovWebRequester> Requester() override;
    void Place(std::shared_ptr<IRodovRequestHandler> handler, TokenPtr token) override;

private:
    std::shared_ptr<Serialization::ISerializer> m_Serializer;
    std::shared_ptr<RodovWebRequester> m_RodovWebRequester;
    RodovRequestQueue m_RodovRequestQueue;
    RodovFutureList m_RodovFutureList;
    const engine::WaitForSeconds m_DelayBetweenRequest{RodovWebRequestConstants::DelayBetweenRequests};
    int m_MaxRequestsInQueue = RodovWebRequestConstants::MaxRequestsInQueue;
};

HOLLIN_CLASS(RodovWebRequestController,
             .Controller("", "Init").Method("Init", &RodovWebRequestController::Init).Implements<IRodovWebRequestController>());

}  // namespace Common::RodovWebRequestSystem
