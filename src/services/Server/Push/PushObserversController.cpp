/*
 * Passes a push to its handlers by exact key; one without the field, or with an unmatched key, is
 * dropped silently.
 */
#include "services/Server/Push/PushObserversController.h"

namespace Server::Push {

void PushObserversController::OnLinkPush(const PushMessage& message) {
    auto key = message.data.find(m_GameKey);
    if (key == message.data.end()) return;
    for (IPushObserver* observer : m_PushObservers.Items())
        if (observer && observer->Key() == key->second) observer->Invoke(message.data);
}

}  // namespace Server::Push
