#include "services/Server/ServerPostRequest.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/Log.h"
#include "platform/net/Http.h"

namespace Server {

namespace {
engine::Ref<ServerPostRequest>& Held() {
    static engine::Ref<ServerPostRequest> instance;
    return instance;
}
}  // namespace

ServerPostRequest* ServerPostRequest::Instance() { return Held().Get(); }

void ServerPostRequest::Init() {
    if (Held()) return;
    if (auto* found = engine::Engine::Get().FindObjectOfType<ServerPostRequest>(true)) {
        Held() = found;
        return;
    }
    Held() = engine::GameObject::Create(ObjectName)->AddComponent<ServerPostRequest>();
}

void ServerPostRequest::Send(bool post, const std::string& url, std::string body, std::function<void(const net::HttpResponse&)> onDone) {
    Init();
    ServerPostRequest* instance = Instance();
    if (!instance) return;
    net::HttpRequest request;
    request.method = post ? net::HttpMethod::Post : net::HttpMethod::Get;
    request.url = url;
    if (post) {
        request.body = std::move(body);
        request.contentType = "application/json";
    }
    request.timeoutSeconds = RequestTimeout;
    request.maxReplyBytes = MaxReplyBytes;
    request.maxJsonDepth = engine::MaxJsonDepth;
    engine::Ref<ServerPostRequest> owner(instance);
    auto transfer = std::make_shared<std::weak_ptr<net::HttpTransfer>>();
    auto sent = net::Http::Get().Send(std::move(request), [owner, transfer, onDone = std::move(onDone)](const net::HttpResponse& response) {
        ServerPostRequest* self = owner.Get();
        if (!self) return;
        auto done = transfer->lock();
        std::erase_if(self->m_Transfers, [&done](const std::shared_ptr<net::HttpTransfer>& t) { return !t || t == done || t->IsDone(); });
        onDone(response);
    });
    *transfer = sent;
    if (sent) instance->m_Transfers.push_back(std::move(sent));
}

void ServerPostRequest::OnDestroy() {
    auto transfers = std::move(m_Transfers);
    for (auto& transfer : transfers)
        if (transfer) transfer->Abort();
}

void ServerPostRequest::LogFailure(const std::string& error) { engine::Debug::LogError("Request is failed by url [" + error + "]!"); }

void ServerPostRequest::LogUnreadable(const std::string& url, const std::string& error) {
    engine::Debug::LogError("ServerPostRequest >>> the reply of " + url + " cannot be read (" + error + ")");
}

void ServerPostRequest::LogSimpleRequest() { engine::Debug::Log("Got simple request"); }

}  // namespace Server
