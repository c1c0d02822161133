#pragma once
// The game server's transport: JSON over HTTP POST (and a GET), every request with the same
// 15-second time-out, run by one scene object. Success means only that HTTP succeeded; the
// reply's envelope is for the callers to read. A reply that cannot be read into the asked
// record still calls back, as a failure.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpTransfer.h"

namespace Server {

class ServerPostRequest final : public engine::Component {
public:
    static constexpr int RequestTimeout = 15;
    // Replies longer than this are cut off and fail; letters and identities are far smaller.
    static constexpr std::size_t MaxReplyBytes = 1u << 20;
    static constexpr const char* ObjectName = "ServerPostRequest";

    // The component that runs the requests: whatever the container offers as one (Init finds or
    // makes and enters one when none is offered); null before that.
    static ServerPostRequest* Instance();
    static void Init();

    // The `timeout` of each operation is accepted and not used: every request has RequestTimeout.
    template <typename T>
    static void Post(const T* input, const std::string& url, std::function<void(bool)> onComplete, int timeout = -1) {
        (void)timeout;
        Send(true, url, Body(input), [onComplete = std::move(onComplete)](const net::HttpResponse& response) {
            if (onComplete) onComplete(response.IsSuccess());
        });
    }

    // `onComplete(value, success, error)`: value is null on failure.
    template <typename TIn, typename TOut>
    static void PostRequest(const TIn* input, const std::string& url, std::function<void(const TOut*, bool, const std::string&)> onComplete,
                            int timeout = -1) {
        (void)timeout;
        Send(true, url, Body(input), [url, onComplete = std::move(onComplete)](const net::HttpResponse& response) {
            if (!response.IsSuccess()) {
                LogFailure(response.error);
                if (onComplete) onComplete(nullptr, false, response.error);
                return;
            }
            TOut value;
            std::string error;
            if (!Parse(response.text, value, error)) {
                LogUnreadable(url, error);
                if (onComplete) onComplete(nullptr, false, error);
                return;
            }
            if (onComplete) onComplete(&value, true, std::string());
        });
    }

    // The reply passed on as text.
    template <typename T>
    static void PostRequestText(const T* input, const std::string& url, std::function<void(const std::string&, bool, const std::string&)> onComplete,
                                int timeout = -1) {
        (void)timeout;
        Send(true, url, Body(input), [onComplete = std::move(onComplete)](const net::HttpResponse& response) {
            if (!response.IsSuccess()) {
                LogFailure(response.error);
                if (onComplete) onComplete(std::string(), false, response.error);
                return;
            }
            LogSimpleRequest();
            if (onComplete) onComplete(response.text, true, std::string());
        });
    }

    template <typename T>
    static void Request(const std::string& url, std::function<void(const T*, bool)> onComplete, int timeout = -1) {
        (void)timeout;
        Send(false, url, std::string(), [url, onComplete = std::move(onComplete)](const net::HttpResponse& response) {
            if (!response.IsSuccess()) {
                LogFailure(response.error);
                if (onComplete) onComplete(nullptr, false);
                return;
            }
            T value;
            std::string error;
            if (!Parse(response.text, value, error)) {
                LogUnreadable(url, error);
                if (onComplete) onComplete(nullptr, false);
                return;
            }
            if (onComplete) onComplete(&value, true);
        });
    }

    // Requests in flight on this object.
    std::size_t ActiveRequests() const { return m_Transfers.size(); }

protected:
    void Start() override { Init(); }
    // Requests of a destroyed object end without calling back, as its routines would.
    void OnDestroy() override;

private:
    template <typename T>
    static std::string Body(const T* input) {
        if (!input) return std::string();
        nlohmann::ordered_json json = *input;
        return json.dump();
    }
    template <typename T>
    static bool Parse(const std::string& text, T& value, std::string& error) {
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) {
            error = "the reply is not JSON";
            return false;
        }
        try {
            json.get_to(value);
        } catch (const nlohmann::json::exception& e) {
            error = e.what();
            return false;
        }
        return true;
    }
    static void Send(bool post, const std::string& url, std::string body, std::function<void(const net::HttpResponse&)> onDone);
    static void LogFailure(const std::string& error);
    static void LogUnreadable(const std::string& url, const std::string& error);
    static void LogSimpleRequest();

    std::vector<std::shared_ptr<net::HttpTransfer>> m_Transfers;
};

HOLLIN_CLASS(ServerPostRequest, .MonoController());

}  // namespace Server
