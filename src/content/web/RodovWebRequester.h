#pragma once
// Runs the attempts of a request and decides after each whether to try again: a failed
// attempt is repeated at once, with the same method, while retries remain.
#include <memory>
#include <utility>

#include "content/web/RodovWebRequest.h"

namespace Common::RodovWebRequestSystem {

class RodovWebRequester {
public:
    explicit RodovWebRequester(std::shared_ptr<Serialization::ISerializer> serializer)
        : m_Serializer(serializer), m_RodovWebRequest(std::make_shared<RodovWebRequest>(std::move(serializer))) {}

    // Attempt 0 of a request whose future the caller made.
    template <typename T>
    void Get(const RequestParams& requestParams, ResponseFuture<T> future, TokenPtr token, RequestCallback<T> onComplete) {
        m_RodovWebRequest->Get<T>(requestParams, GetAttemptCallback<T>(), std::move(onComplete), 0, std::move(future), std::move(token));
    }
    template <typename T>
    void Post(const RequestParams& requestParams, ResponseFuture<T> future, TokenPtr token, RequestCallback<T> onComplete) {
        m_RodovWebRequest->Post<T>(requestParams, PostAttemptCallback<T>(), std::move(onComplete), 0, std::move(future), std::move(token));
    }
    // The same without the queue: a new future, sent at once.
    template <typename T>
    ResponseFuture<T> Get(const RequestParams& requestParams, TokenPtr token, RequestCallback<T> onComplete) {
        auto future = std::make_shared<Future<RodovResponse<T>>>(RodovResponse<T>(), false, onComplete);
        Get<T>(requestParams, future, std::move(token), std::move(onComplete));
        return future;
    }
    template <typename T>
    ResponseFuture<T> Post(const RequestParams& requestParams, TokenPtr token, RequestCallback<T> onComplete) {
        auto future = std::make_shared<Future<RodovResponse<T>>>(RodovResponse<T>(), false, onComplete);
        Post<T>(requestParams, future, std::move(token), std::move(onComplete));
        return future;
    }

    template <typename T>
    void OnCompleteGet(bool success, const ResponseWithAllParams<T>& r) {
        OnCompleteFunc<T>(success, r, [this](auto&&... args) { m_RodovWebRequest->Get<T>(std::forward<decltype(args)>(args)...); },
                          GetAttemptCallback<T>());
    }
    template <typename T>
    void OnCompletePost(bool success, const ResponseWithAllParams<T>& r) {
        OnCompleteFunc<T>(success, r, [this](auto&&... args) { m_RodovWebRequest->Post<T>(std::forward<decltype(args)>(args)...); },
                          PostAttemptCallback<T>());
    }

    RodovWebRequest& Attempts() { return *m_RodovWebRequest; }

private:
    template <typename T>
    RodovWebRequest::AttemptCallback<T> GetAttemptCallback() {
        std::weak_ptr<RodovWebRequest> alive = m_RodovWebRequest;
        return [this, alive](bool success, const ResponseWithAllParams<T>& r) {
            if (alive.lock()) OnCompleteGet<T>(success, r);
        };
    }
    template <typename T>
    RodovWebRequest::AttemptCallback<T> PostAttemptCallback() {
        std::weak_ptr<RodovWebRequest> alive = m_RodovWebRequest;
        return [this, alive](bool success, const ResponseWithAllParams<T>& r) {
            if (alive.lock()) OnCompletePost<T>(success, r);
        };
    }

    template <typename T, typename Action>
    void OnCompleteFunc(bool success, const ResponseWithAllParams<T>& r, Action action, RodovWebRequest::AttemptCallback<T> again) {
        if (success) {
            r.GetFuture()->Complete(true, r.GetRodovResponse());
            return;
        }
        if (r.GetRodovResponse().Tries() < r.GetRequestParams().MaxRetries) {
            action(r.GetRequestParams(), std::move(again), r.OnComplete(), r.GetRodovResponse().Tries() + 1, r.GetFuture(), r.Token());
            return;
        }
        engine::Debug::LogError("end all tries");
        r.GetFuture()->Complete(false, r.GetRodovResponse());
    }

    std::shared_ptr<Serialization::ISerializer> m_Serializer;
    std::shared_ptr<RodovWebRequest> m_RodovWebRequest;
};

}  // namespace Common::RodovWebRequestSystem
