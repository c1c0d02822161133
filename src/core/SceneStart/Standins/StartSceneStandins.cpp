#include "core/SceneStart/Standins/StartSceneStandins.h"

#include <functional>

#include "core/Controllers/DontDesctroyObject.h"
#include "core/SceneStart/Standins/AdsControllerStandin.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Scenes {

namespace {
template <typename T, typename Read>
std::function<bool()> Flag(T* service, Read read) {
    // The predicate holds a Ref, not the raw pointer, and reads false when the Ref is empty.
    return [ref = engine::Ref<T>(service), read] { return ref && read(*ref.Get()); };
}
}  // namespace

void BuildStartSceneStandins(engine::Scene&) {
    using engine::GameObject;
    using StartManager = StartScene::StartSceneStartManager::StartSceneStartManager;

    // The services that live on into the game scene.
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<DontDesctroyObject>();
    auto* ads = services->AddComponent<AdsControllerStandin>();

    auto* manager = Hollin::Beans::Find<StartManager>();
    // Without a start manager the services still exist, but no predicate is wired.
    if (!manager) return;
    StartManager::References& refs = manager->m_References;
    refs.m_AdsController = Flag(ads, [](AdsControllerStandin& s) { return s.IsInitialized(); });
}

}  // namespace Scenes
