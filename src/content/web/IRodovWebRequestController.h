#pragma once
// The queued request client: a request is described, placed in the queue and answered
// through its future (and the callback, when one is given). The future comes back before
// anything is sent.
#include <memory>
#include <utility>

#include "content/web/RodovRequestGetHandler.h"
#include "content/web/RodovRequestPostHandler.h"
#include "platform/engine/Routine.h"

namespace Common::RodovWebRequestSystem {

class IRodovWebRequestController {
public:
    virtual ~IRodovWebRequestController() = default;

    template <typename T>
    ResponseFuture<T> Post(const RequestParams& requestParams, TokenPtr token, RequestCallback<T> onComplete) {
        return Queue<RodovRequestPostHandler<T>, T>(requestParams, std::move(token), std::move(onComplete));
    }
    template <typename T>
    ResponseFuture<T> Post(const RequestParams& requestParams, RequestCallback<T> onComplete) {
        return Post<T>(requestParams, nullptr, std::move(onComplete));
    }
    template <typename T>
    ResponseFuture<T> Get(const RequestParams& requestParams, TokenPtr token, RequestCallback<T> onComplete) {
        return Queue<RodovRequestGetHandler<T>, T>(requestParams, std::move(token), std::move(onComplete));
    }
    template <typename T>
    ResponseFuture<T> Get(const RequestParams& requestParams, RequestCallback<T> onComplete) {
        return Get<T>(requestParams, nullptr, std::move(onComplete));
    }

    // The pump: a per-frame routine that never ends by itself.
    virtual engine::Routine HandleRequests() = 0;

protected:
    virtual std::shared_ptr<RodovWebRequester> Requester() = 0;
    virtual void Place(std::shared_ptr<IRodovRequestHandler> handler, TokenPtr token) = 0;

private:
    // The future is made before the handler takes the callback: both answer the caller.
    template <typename Handler, typename T>
    ResponseFuture<T> Queue(const RequestParams& requestParams, TokenPtr token, RequestCallback<T> onComplete) {
        auto future = MakeFuture<T>(onComplete);
        Place(std::make_shared<Handler>(requestParams, std::move(onComplete), Requester(), future, token), token);
        return future;
    }

    template <typename T>
    static ResponseFuture<T> MakeFuture(const RequestCallback<T>& onComplete) {
        return std::make_shared<Future<RodovResponse<T>>>(RodovResponse<T>(), false, onComplete);
    }
};

}  // namespace Common::RodovWebRequestSystem
