#pragma once
// What a finished attempt hands to the retry step.
#include <functional>
#include <memory>
#include <utility>

#include "content/web/Future.h"
#include "content/web/RequestParams.h"
#include "content/web/RodovCancellationToken.h"
#include "content/web/RodovResponse.h"

namespace Common::RodovWebRequestSystem {

template <typename T>
using RequestCallback = std::function<void(bool, const RodovResponse<T>&)>;
template <typename T>
using ResponseFuture = std::shared_ptr<Future<RodovResponse<T>>>;
using TokenPtr = std::shared_ptr<RodovCancellationToken>;

template <typename T>
class ResponseWithAllParams {
public:
    ResponseWithAllParams(RequestParams requestParams, RequestCallback<T> onComplete, RodovResponse<T> rodovResponse, ResponseFuture<T> future,
                          TokenPtr token)
        : m_RequestParams(std::move(requestParams)),
          m_OnComplete(std::move(onComplete)),
          m_RodovResponse(std::move(rodovResponse)),
          m_Future(std::move(future)),
          m_Token(std::move(token)) {}

    const RequestParams& GetRequestParams() const { return m_RequestParams; }
    const RequestCallback<T>& OnComplete() const { return m_OnComplete; }
    const RodovResponse<T>& GetRodovResponse() const { return m_RodovResponse; }
    const ResponseFuture<T>& GetFuture() const { return m_Future; }
    const TokenPtr& Token() const { return m_Token; }

private:
    RequestParams m_RequestParams;
    RequestCallback<T> m_OnComplete;
    RodovResponse<T> m_RodovResponse;
    ResponseFuture<T> m_Future;
    TokenPtr m_Token;
};

}  // namespace Common::RodovWebRequestSystem
