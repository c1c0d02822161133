#pragma once
// Routes a server push to every observer whose key is the push's "GameKey", in list order.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "services/Server/Push/IPushMessaging.h"
#include "services/Server/Push/IPushObserver.h"

namespace Server::Push {

class PushObserversController final : public Hollin::Injectable {
public:
    static constexpr const char* m_GameKey = "GameKey";

    void OnLinkPush(const PushMessage& message);

private:
    Hollin::InjectList<IPushObserver> m_PushObservers{this};
};

HOLLIN_CLASS(PushObserversController, .Controller());

}  // namespace Server::Push
