/*
 * Sends the game server's requests through one scene component and keeps their transfers until
 * they finish. Send makes sure the component exists, fills in the shared limits and starts the
 * transfer; its completion handler removes the transfer and then calls the caller's handler.
 * Destroying the component aborts whatever is still running.
 */
#include "services/Server/ServerPostRequest.h"

#include <algorithm>

#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/Log.h"
#include "platform/net/Http.h"

namespace Server {

namespace {
// The entry of the runner found or made here; Instance reads the container's index.
engine::Subscription& Entry() {
    // Static, so the runner's entry in the container outlives the Init call that made it.
    static engine::Subscription entry;
    return entry;
}
}  // namespace

ServerPostRequest* ServerPostRequest::Instance() { return Hollin::Beans::Find<ServerPostRequest>(); }

void ServerPostRequest::Init() {
    // Makes repeated calls cheap: Send and Start both come through here, and a runner already
    // offered is kept.
    if (Instance()) return;
    auto* runner = engine::Engine::Get().FindObjectOfType<ServerPostRequest>(true);
    if (!runner) runner = engine::GameObject::Create(ObjectName)->AddComponent<ServerPostRequest>();
    Entry() = Hollin::Beans::EnterObject(runner);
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
    // The handler must know its own transfer, which exists only after Send returns, so it shares
    // this holder that is filled afterwards. The pointer is weak so that the handler does not keep
    // its transfer alive.
    auto transfer = std::make_shared<std::weak_ptr<net::HttpTransfer>>();
    auto sent = net::Http::Get().Send(std::move(request), [owner, transfer, onDone = std::move(onDone)](const net::HttpResponse& response) {
        ServerPostRequest* self = owner.Get();
        // When the runner is gone, the reply is dropped and the caller is not called.
        if (!self) return;
        auto done = transfer->lock();
        // Removed before onDone runs, so a handler that counts requests or sends another no longer
        // finds this one in the list.
        std::erase_if(self->m_Transfers, [&done](const std::shared_ptr<net::HttpTransfer>& t) { return !t || t == done || t->IsDone(); });
        onDone(response);
    });
    *transfer = sent;
    if (sent) instance->m_Transfers.push_back(std::move(sent));
}

void ServerPostRequest::OnDestroy() {
    // The list is moved out first, so a handler that runs during Abort cannot change the list
    // being looped over.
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
