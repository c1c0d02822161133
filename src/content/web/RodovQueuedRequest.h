#pragma once
// What a queued request holds until the pump takes it from the queue: its parameters, its
// callback, the requester that sends it, its future and its cancellation token. The GET and
// POST handlers differ only in how they send it.
#include <memory>
#include <utility>

#include "content/web/IRodovRequestHandler.h"
#include "content/web/RodovWebRequester.h"

namespace Common::RodovWebRequestSystem {

template <typename T>
class RodovQueuedRequest : public IRodovRequestHandler {
public:
    RodovQueuedRequest(RequestParams requestParams, RequestCallback<T> onComplete, std::shared_ptr<RodovWebRequester> rodovWebRequester,
                       ResponseFuture<T> future, TokenPtr token)
        : m_RequestParams(std::move(requestParams)),
          m_OnComplete(std::move(onComplete)),
          m_RodovWebRequester(std::move(rodovWebRequester)),
          m_Future(std::move(future)),
          m_Token(std::move(token)) {}

    std::shared_ptr<ICompletable> GetFuture() override { return m_Future; }

protected:
    RequestParams m_RequestParams;
    RequestCallback<T> m_OnComplete;
    std::shared_ptr<RodovWebRequester> m_RodovWebRequester;
    ResponseFuture<T> m_Future;
    TokenPtr m_Token;
};

}  // namespace Common::RodovWebRequestSystem
