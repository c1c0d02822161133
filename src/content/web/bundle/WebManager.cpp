/*
 * Gives the bundle system's web manager: takes it from the Beans index or, failing that, makes a
 * "WebManager" object with the component and enters it there.
 */
#include "content/web/bundle/WebManager.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace AssetBundlesBeta::Plugins::WebManagement {

WebManager* WebManager::Instance() {
    if (auto* entered = Hollin::Beans::Find<WebManager>()) return entered;
    static engine::Subscription entry;
    auto* made = engine::GameObject::Create("WebManager")->AddComponent<WebManager>();
    entry = Hollin::Beans::EnterObject(made);
    return made;
}

}  // namespace AssetBundlesBeta::Plugins::WebManagement
