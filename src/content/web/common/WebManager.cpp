/*
 * Finds the common web manager in the Beans index, and on a miss creates its object and component
 * and enters the component for later calls.
 */
#include "content/web/common/WebManager.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Common::Utils::WebRequests {

WebManager* WebManager::Instance() {
    if (auto* entered = Hollin::Beans::Find<WebManager>()) return entered;
    static engine::Subscription entry;
    auto* made = engine::GameObject::Create("WebManager")->AddComponent<WebManager>();
    entry = Hollin::Beans::EnterObject(made);
    return made;
}

}  // namespace Common::Utils::WebRequests
