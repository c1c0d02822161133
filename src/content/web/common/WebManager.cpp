#include "content/web/common/WebManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Common::Utils::WebRequests {

WebManager* WebManager::Instance() {
    static engine::Ref<WebManager> instance;
    if (!instance) instance = engine::Engine::Get().FindObjectOfType<WebManager>();
    if (!instance) instance = engine::GameObject::Create("WebManager")->AddComponent<WebManager>();
    return instance.Get();
}

}  // namespace Common::Utils::WebRequests
