/*
 * Connects the push service to the token store and the observers. Init subscribes to both events,
 * and each handler passes its argument on when its target is present.
 */
#include "services/Server/Push/ServerPushController.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"

namespace Server::Push {

void ServerPushController::Init() {
    // Cleared first, so a repeated Init does not keep the earlier handlers beside the new ones.
    m_Subscriptions.clear();
    auto* messaging = Hollin::Beans::Find<IPushMessaging>();
    // Having no push service is a normal case, so nothing is logged.
    if (!messaging) return;
    m_Subscriptions.push_back(messaging->OnTokenReceived().Subscribe([this](const std::string& token) { OnTokenReceived(token); }));
    m_Subscriptions.push_back(messaging->OnMessageReceived().Subscribe([this](const PushMessage& message) { OnMessageReceived(message); }));
}

void ServerPushController::OnTokenReceived(const std::string& token) {
    // The token itself stays out of the log.
    engine::Debug::Log("Received Device Token (" + std::to_string(token.size()) + " characters)");
    if (m_MessagingDataController) m_MessagingDataController->SetDataToken(token);
}

void ServerPushController::OnMessageReceived(const PushMessage& message) {
    if (m_PushObserversController) m_PushObserversController->OnLinkPush(message);
}

}  // namespace Server::Push
