#pragma once
// One attempt of a queued request: one transfer of the HTTP layer, its reply decoded into T.
// A request whose token is cancelled while its transfer runs is cut short at the pump's next
// tick and its future completes as cancelled, so it never keeps a place in flight.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/web/LogExcerpt.h"
#include "content/web/ResponseWithAllParams.h"
#include "data/Common/Serialization/ISerializer.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/Log.h"
#include "platform/net/Http.h"

namespace Common::RodovWebRequestSystem {

class RodovWebRequest {
public:
    template <typename T>
    using AttemptCallback = std::function<void(bool, const ResponseWithAllParams<T>&)>;

    explicit RodovWebRequest(std::shared_ptr<Serialization::ISerializer> serializer) : m_Serializer(std::move(serializer)) {}

    template <typename T>
    void Get(const RequestParams& requestParams, AttemptCallback<T> onComplete, RequestCallback<T> originOnComplete, int tries,
             ResponseFuture<T> future, TokenPtr token) {
        net::HttpRequest request = Request(net::HttpMethod::Get, requestParams);
        request.headers.emplace_back("Accept", "application/json");
        Send<T>(std::move(request), requestParams, std::move(onComplete), std::move(originOnComplete), tries, std::move(future), std::move(token));
    }

    template <typename T>
    void Post(const RequestParams& requestParams, AttemptCallback<T> onComplete, RequestCallback<T> originOnComplete, int tries,
              ResponseFuture<T> future, TokenPtr token) {
        net::HttpRequest request = Request(net::HttpMethod::Post, requestParams);
        request.body = requestParams.Body.is_string() ? requestParams.Body.get<std::string>() : m_Serializer->Save(requestParams.Body);
        request.contentType = "application/json";
        Send<T>(std::move(request), requestParams, std::move(onComplete), std::move(originOnComplete), tries, std::move(future), std::move(token));
    }

    // Ends the transfers of requests whose token has been cancelled.
    void AbortCancelled();
    std::size_t TransfersInFlight() const;

    template <typename T>
    void OnOperationComplete(const RequestParams& requestParams, const AttemptCallback<T>& onComplete, int tries,
                             const RequestCallback<T>& originOnComplete, const net::HttpResponse& request, const ResponseFuture<T>& future,
                             const TokenPtr& token) {
        std::optional<T> dto;
        try {
            if (!request.text.empty()) {
                auto loaded = m_Serializer->Load<T>(request.text);
                if (loaded.IsExist) dto = std::move(loaded.Object);
            }
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Error while deserializing response: ") + e.what());
            engine::Debug::LogError("downloadHandler.text: " + Web::LogExcerpt(request.text));
        }
        if (!request.IsSuccess())
            engine::Debug::LogError(std::string("request result: ") + net::ToString(request.result) + " + error: " + request.error);
        RodovResponse<T> response(std::move(dto), tries, request.IsSuccess());
        if (token && token->IsCancelled()) {
            if (future && !future->IsCompleted()) future->Complete();
            return;
        }
        if (onComplete)
            onComplete(request.IsSuccess() && response.Dto().has_value(),
                       ResponseWithAllParams<T>(requestParams, originOnComplete, response, future, token));
    }

private:
    // What a request of either method carries: its address, its time-out and the depth a JSON
    // reply may reach.
    static net::HttpRequest Request(net::HttpMethod method, const RequestParams& requestParams) {
        net::HttpRequest request;
        request.method = method;
        request.url = requestParams.Url;
        request.timeoutSeconds = requestParams.Timeout;
        request.maxJsonDepth = engine::MaxJsonDepth;
        return request;
    }

    struct InFlight {
        std::weak_ptr<net::HttpTransfer> transfer;
        TokenPtr token;
    };

    template <typename T>
    void Send(net::HttpRequest request, const RequestParams& requestParams, AttemptCallback<T> onComplete, RequestCallback<T> originOnComplete,
              int tries, ResponseFuture<T> future, TokenPtr token) {
        auto self = m_Alive;
        auto transfer = net::Http::Get().Send(
            std::move(request), [this, self, requestParams, onComplete, tries, originOnComplete, future, token](const net::HttpResponse& reply) {
                if (!*self) return;  // the request system is gone
                OnOperationComplete<T>(requestParams, onComplete, tries, originOnComplete, reply, future, token);
            });
        if (token) {
            std::erase_if(m_InFlight, [](const InFlight& f) { return f.transfer.expired(); });
            m_InFlight.push_back({transfer, token});
        }
    }

    std::shared_ptr<Serialization::ISerializer> m_Serializer;
    std::vector<InFlight> m_InFlight;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

public:
    ~RodovWebRequest() { *m_Alive = false; }
    RodovWebRequest(const RodovWebRequest&) = delete;
    RodovWebRequest& operator=(const RodovWebRequest&) = delete;
};

}  // namespace Common::RodovWebRequestSystem
