#pragma once
// A queued GET: sent when the pump takes it from the queue.
#include <memory>
#include <utility>

#include "content/web/IRodovRequestHandler.h"
#include "content/web/RodovWebRequester.h"

namespace Common::RodovWebRequestSystem {

template <typename T>
class RodovRequestGetHandler final : public IRodovRequestHandler {
public:
    RodovRequestGetHandler(RequestParams requestParams, RequestCallback<T> onComplete, std::shared_ptr<RodovWebRequester> rodovWebRequester,
                           ResponseFuture<T> future, TokenPtr token)
        : m_RequestParams(std::move(requestParams)),
          m_OnComplete(std::move(onComplete)),
          m_RodovWebRequester(std::move(rodovWebRequester)),
          m_Future(std::move(future)),
          m_Token(std::move(token)) {}

    void Run() override { m_RodovWebRequester->Get<T>(m_RequestParams, m_Future, m_Token, m_OnComplete); }
    std::shared_ptr<ICompletable> GetFuture() override { return m_Future; }

private:
    RequestParams m_RequestParams;
    RequestCallback<T> m_OnComplete;
    std::shared_ptr<RodovWebRequester> m_RodovWebRequester;
    ResponseFuture<T> m_Future;
    TokenPtr m_Token;
};

}  // namespace Common::RodovWebRequestSystem
