#pragma once
// A queued POST: sent when the pump takes it from the queue.
#include "content/web/RodovQueuedRequest.h"

namespace Common::RodovWebRequestSystem {

template <typename T>
class RodovRequestPostHandler final : public RodovQueuedRequest<T> {
public:
    using RodovQueuedRequest<T>::RodovQueuedRequest;

    void Run() override { this->m_RodovWebRequester->template Post<T>(this->m_RequestParams, this->m_Future, this->m_Token, this->m_OnComplete); }
};

}  // namespace Common::RodovWebRequestSystem
