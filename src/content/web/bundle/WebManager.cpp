#include "content/web/bundle/WebManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace AssetBundlesBeta::Plugins::WebManagement {

WebManager* WebManager::Instance() {
    static engine::Ref<WebManager> instance;
    if (!instance) instance = engine::Engine::Get().FindObjectOfType<WebManager>();
    if (!instance) instance = engine::GameObject::Create("WebManager")->AddComponent<WebManager>();
    return instance.Get();
}

}  // namespace AssetBundlesBeta::Plugins::WebManagement
