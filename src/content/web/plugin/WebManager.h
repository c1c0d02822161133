/*
 * Offers the plug-in's requests as static calls that return at once and answer through optional
 * callbacks. Post, PostRequest and Request each build a routine and start it on the carrier
 * through StartRoutine; the routines all end up in the private Send, Request by way of
 * PostRequestRoutine with no content. The typed routine parses the reply in the callback it gives
 * to Send and calls onComplete once Send has ended. Records, listeners and the reachability watch
 * come from the core, in the copy of its state that belongs to PluginWebTuning.
 */
#pragma once
// The plug-in web manager: every request is a POST (15 s by default) whose answer is read by
// a JSON converter. The manager is a plain object; its routines run on a carrier object that
// survives scene changes.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "content/web/Converter.h"
#include "content/web/WebManagerCore.h"
#include "content/web/plugin/WebBehaviour.h"
#include "data/JsonOptional.h"
#include "platform/engine/Object.h"

namespace VexPlugins::Web::Management {

// The core needs these names, but the requests below take their time-out as an argument and run
// one try. From here come the record's expiry and the pause of the reachability watch.
struct PluginWebTuning {
    // A request sent with a time-out of 60 s still has a record that expires 15 s after its time
    // stamp.
    static constexpr double DefaultRequestTimeout = 15;
    static constexpr int InitialTimeout = 15;
    static constexpr int InitialMaxTries = 1;
    static constexpr double PostTimeout = 15;
    static constexpr double InternetStatementCheckDelay = 1.0;
    static constexpr bool DoublesTimeout = false;
    static constexpr bool LogsPostBody = false;
    static double TryTimeout(int timeOut, int, int) { return timeOut; }
    static void OnNoInternet(const Common::Web::NoInternet&) {}
};

// RequestRoutine, PostRequestRoutine and PostRoutine here hide the core's templates of the same
// names, so calls in this class run the converter-based versions.
class WebManager final : public Common::Web::WebManagerCore<PluginWebTuning> {
public:
    static constexpr int DefaultRequestTimeout = 15;
    // What a request without content sends.
    static constexpr const char* FormBody = "POST";

    static WebManager& Instance();
    WebBehaviour* Behaviour();
    void StartRoutine(engine::Routine routine);

    static Json::IJsonConverter& DefaultConverter() { return Json::Converter::Quenor(); }

    // The converter is kept as a bare pointer until the reply has been read, so it must outlive
    // the request; null means DefaultConverter.
    template <typename TOutput>
    static void PostRequest(std::optional<nlohmann::json> content, std::string url, Common::Web::WebRequestResultCallback<TOutput> onComplete = {},
                            int timeout = DefaultRequestTimeout, Json::IJsonConverter* converter = nullptr,
                            Common::Web::WebRequestProgressCallback onProgress = {}) {
        Instance().StartRoutine(PostRequestRoutine<TOutput>(std::move(content), std::move(url), timeout, converter, std::move(onProgress),
                                                            std::move(onComplete)));
    }
    template <typename TOutput>
    static void Request(std::string url, Common::Web::WebRequestResultCallback<TOutput> onComplete = {}, int timeout = DefaultRequestTimeout,
                        Json::IJsonConverter* converter = nullptr, Common::Web::WebRequestProgressCallback onProgress = {}) {
        Instance().StartRoutine(RequestRoutine<TOutput>(std::move(url), timeout, converter, std::move(onProgress), std::move(onComplete)));
    }
    static void Post(std::optional<nlohmann::json> content, std::string url, std::function<void(bool)> onComplete = {},
                     int timeout = DefaultRequestTimeout, Json::IJsonConverter* converter = nullptr,
                     Common::Web::WebRequestProgressCallback onProgress = {}) {
        Instance().StartRoutine(PostRoutine(std::move(content), std::move(url), timeout, converter, std::move(onProgress), std::move(onComplete)));
    }

    template <typename TOutput>
    static engine::Routine PostRequestRoutine(std::optional<nlohmann::json> content, std::string url, int timeout, Json::IJsonConverter* converter,
                                              Common::Web::WebRequestProgressCallback onProgress,
                                              Common::Web::WebRequestResultCallback<TOutput> onComplete) {
        TOutput parsed{};
        std::string error;
        bool ok = false;
        // `url` is copied, not moved, because the lambda still names it in its error. The captures
        // by reference hold because this routine waits here until Send has called the lambda and
        // ended.
        co_await Send(std::move(content), url, timeout, std::move(onProgress), [&](const net::HttpResponse& response) {
            ok = response.IsSuccess();
            error = response.error;
            if (!ok) return;
            Log("requestText: [" + Common::Web::LogExcerpt(response.text) + "];");
            try {
                parsed = (converter ? *converter : DefaultConverter()).Deserialize<TOutput>(response.text);
            } catch (const std::exception& e) {
                // A reply that arrives but cannot be read turns the success into a failure with
                // its own reason; `parsed` stays at its default.
                ok = false;
                error = std::string("the answer cannot be read: ") + e.what();
                LogError("Request is failed by url [" + url + "]! Error: [" + error + "]");
            }
        }, converter);
        // The record has already been completed and taken out by now, so a lookup by URL no longer
        // finds this request.
        if (onComplete) onComplete(ok ? parsed : TOutput{}, ok, error);
    }
    // A POST with the form body "POST"; the answer parsed into TOutput.
    template <typename TOutput>
    static engine::Routine RequestRoutine(std::string url, int timeout, Json::IJsonConverter* converter,
                                          Common::Web::WebRequestProgressCallback onProgress,
                                          Common::Web::WebRequestResultCallback<TOutput> onComplete) {
        // The nullopt makes Send choose the form body; the reply is read as for PostRequest.
        co_await PostRequestRoutine<TOutput>(std::nullopt, std::move(url), timeout, converter, std::move(onProgress), std::move(onComplete));
    }
    static engine::Routine PostRoutine(std::optional<nlohmann::json> content, std::string url, int timeout, Json::IJsonConverter* converter,
                                       Common::Web::WebRequestProgressCallback onProgress, std::function<void(bool)> onComplete);

    static void Log(const std::string& message) { engine::Debug::Log("WEB MANAGER LOG: " + message); }
    static void LogError(const std::string& message) { engine::Debug::LogError("WEB MANAGER ERROR: " + message); }

    [[nodiscard]] static engine::Subscription ConnectionObserver(Common::Web::ConnectionStatementChanged listener) {
        // The core's name is spelled out because the one-argument form here hides it.
        return WebManagerCore::ConnectionObserver(std::move(listener), Instance().Behaviour());
    }

private:
    // The one routine every plug-in request runs: sends, reports progress each frame, and
    // hands the finished transfer to `finish` before the record completes.
    static engine::Routine Send(std::optional<nlohmann::json> content, std::string url, int timeout, Common::Web::WebRequestProgressCallback onProgress,
                                std::function<void(const net::HttpResponse&)> finish, Json::IJsonConverter* converter = nullptr);

    engine::Ref<WebBehaviour> m_Behaviour;
};

}  // namespace VexPlugins::Web::Management
