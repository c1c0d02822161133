/*
 * Keeps the single plug-in manager and the carrier its coroutines run on, and carries out its
 * POSTs. Send does the transfer for each of them: it picks the body, waits frame by frame, hands
 * the reply to `finish` and then closes the record. PostRoutine awaits it and keeps only the
 * success flag; the typed routines in the header parse inside `finish`.
 */
#include "content/web/plugin/WebManager.h"

#include <fmt/format.h>

#include "core/Hollin/Beans.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimits.h"

namespace VexPlugins::Web::Management {

WebManager& WebManager::Instance() {
    if (auto* entered = Hollin::Beans::Find<WebManager>()) return *entered;
    static WebManager manager;
    static engine::Subscription entry;
    // Entered again after an engine reset has cleared the index.
    entry = Hollin::Beans::EnterObject(&manager);
    return manager;
}

WebBehaviour* WebManager::Behaviour() {
    // The carrier goes with an engine reset; the next use makes another.
    if (!m_Behaviour) {
        engine::GameObject* carrier = engine::GameObject::Create("VexPlugins.Web.Management.WebManager");
        carrier->DontDestroyOnLoad();
        m_Behaviour = carrier->AddComponent<WebBehaviour>();
    }
    return m_Behaviour.Get();
}

void WebManager::StartRoutine(engine::Routine routine) { Behaviour()->StartCoroutine(std::move(routine)); }

engine::Routine WebManager::Send(std::optional<nlohmann::json> content, std::string url, int timeout, Common::Web::WebRequestProgressCallback onProgress,
                                 std::function<void(const net::HttpResponse&)> finish, Json::IJsonConverter* converter) {
    const double started = engine::Clock::Get().Seconds();
    net::HttpRequest request;
    request.method = net::HttpMethod::Post;
    request.url = url;
    request.timeoutSeconds = timeout;
    request.maxReplyBytes = Common::Web::MaxJsonReplyBytes;
    request.maxJsonDepth = engine::MaxJsonDepth;
    // No content and a JSON null differ: the first sends the form body, the second is serialised
    // like other values.
    if (content) {
        // A JSON string goes out as its bare text: "abc" is sent as abc without quotes, so a
        // caller can pass a body it has serialised itself. Other values go through the converter.
        request.body = content->is_string() ? content->get<std::string>() : (converter ? *converter : DefaultConverter()).Serialize(*content);
        request.contentType = "application/json";
        // The body may carry the player's identity: the log gets its size only.
        Log("Request for url [" + url + "] is started; body of " + std::to_string(request.body.size()) + " bytes");
    } else {
        request.body = FormBody;
        request.contentType = "application/x-www-form-urlencoded";
        Log("Request for url [" + url + "] is started;");
    }
    auto transfer = net::Http::Get().Send(std::move(request));
    auto record = Track(url, transfer);
    while (!transfer->IsDone()) {
        Report(record, onProgress, transfer->DownloadProgress());
        co_await engine::NextFrame{};
    }
    Report(record, onProgress, 1.0f);
    const net::HttpResponse& response = transfer->Response();
    if (!response.IsSuccess()) LogError("Request is failed by url [" + url + "]! Error: [" + response.error + "]");
    // Comes before the completion and Untrack, so the result is ready when record listeners run.
    // These hear only whether the transfer succeeded, not whether `finish` could read the answer.
    if (finish) finish(response);
    record->InvokeOnCompleted(response.IsSuccess());
    Untrack(record);
    Log(fmt::format("Request for [{0}] lasted for [{1:.3f}s].", url, engine::Clock::Get().Seconds() - started));
}

engine::Routine WebManager::PostRoutine(std::optional<nlohmann::json> content, std::string url, int timeout, Json::IJsonConverter* converter,
                                        Common::Web::WebRequestProgressCallback onProgress, std::function<void(bool)> onComplete) {
    bool ok = false;
    // `ok` may be captured by reference because this routine stays suspended until Send, which
    // calls the lambda, has ended.
    co_await Send(std::move(content), std::move(url), timeout, std::move(onProgress), [&](const net::HttpResponse& response) { ok = response.IsSuccess(); },
                  converter);
    if (onComplete) onComplete(ok);
}

}  // namespace VexPlugins::Web::Management
