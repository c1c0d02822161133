#pragma once
// Takes the push service's token and messages: the token goes to the token store, messages to
// the observers by their "GameKey".
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "services/Server/Push/IPushMessaging.h"
#include "services/Server/Push/MessagingDataController.h"
#include "services/Server/Push/PushObserversController.h"

namespace Server::Push {

class ServerPushController final : public Hollin::Injectable {
public:
    // Listens to the push service when the device has one.
    void Init();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);

private:
    Hollin::Inject<MessagingDataController> m_MessagingDataController{this};
    Hollin::Inject<PushObserversController> m_PushObserversController{this};
    std::vector<engine::Subscription> m_Subscriptions;
};

HOLLIN_CLASS(ServerPushController, .Controller("", "Init").Method("Init", &ServerPushController::Init));

}  // namespace Server::Push
