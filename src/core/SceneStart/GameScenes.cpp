#include "core/SceneStart/GameScenes.h"

#include <memory>
#include <string>

#include "core/Controllers/DontDesctroyObject.h"
#include "core/HollinControllers/HollinController.h"
#include "core/HollinControllers/HollinSecondaryController.h"
#include "core/SceneStart/Standins/AdsControllerStandin.h"
#include "core/SceneStart/GameSceneStartManager.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "core/SceneStart/LoadingPanelView.h"
#include "core/SceneStart/SceneLoader.h"
#include "core/SceneStart/Standins/StartBundlesManagerStandin.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace Scenes {

namespace {

using StartManager = StartScene::StartSceneStartManager::StartSceneStartManager;
using GameManager = GameScene::GameSceneStartManager::GameSceneStartManager;

template <typename T, typename Read>
std::function<bool()> Flag(T* service, Read read) {
    return [ref = engine::Ref<T>(service), read] { return ref && read(*ref.Get()); };
}

void BuildStartScene(engine::Scene& scene, const SceneContent& content) {
    using engine::GameObject;
    auto* manager = GameObject::Create("StartSceneStartManager")->AddComponent<StartManager>();
    GameObject::Create("Hollin")->AddComponent<HollinControllers::HollinController>();

    // The services that live on into the game scene.
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<DontDesctroyObject>();
    auto* ads = services->AddComponent<AdsControllerStandin>();

    GameObject* startServices = GameObject::Create("StartServices");
    auto* startBundles = startServices->AddComponent<StartBundlesManagerStandin>();

    GameObject* loadingScreen = GameObject::Create("LoadingScreen");
    auto* panel = loadingScreen->AddComponent<LoadingPanelState>();
    LoadingPanelView::Create(panel);
    auto* loader = loadingScreen->AddComponent<SceneLoader>();
    loader->m_Slider = panel;
    loader->strings = LoadingTips();

    StartManager::References& refs = manager->m_References;
    refs.m_AdsController = Flag(ads, [](AdsControllerStandin& s) { return s.IsInitialized(); });
    refs.m_StartBundleManager = Flag(startBundles, [](StartBundlesManagerStandin& s) { return s.IsInitialized(); });
    // The region controller, the bundle controller and requester, the forced-update check and
    // the new-version loader belong to the content subsystem: its start builder names them
    // (m_RegionControllerKey, m_RegionActivated, m_AssetBundlesController,
    // m_BundlesDataLoadRequester, m_ForceUpdateController, m_NewVersionController).

    for (auto& extra : content.start)
        if (extra) extra(scene);
}

void BuildGameScene(engine::Scene& scene, const SceneContent& content) {
    using engine::GameObject;
    GameObject::Create("GameSceneStartManager")->AddComponent<GameManager>();
    GameObject::Create("Hollin")->AddComponent<HollinControllers::HollinSecondaryController>();
    for (auto& extra : content.game)
        if (extra) extra(scene);
}

}  // namespace

const std::vector<std::string>& LoadingTips() {
    static const std::vector<std::string> tips = {"LoadingTip_1", "LoadingTip_2", "LoadingTip_3", "LoadingTip_4", "LoadingTip_5"};
    return tips;
}

void RegisterGameScenes(SceneContent content) {
    auto shared = std::make_shared<const SceneContent>(std::move(content));
    engine::SceneManager::RegisterScene(StartSceneName, [shared](engine::Scene& scene) { BuildStartScene(scene, *shared); });
    engine::SceneManager::RegisterScene(GameSceneName, [shared](engine::Scene& scene) { BuildGameScene(scene, *shared); });
}

}  // namespace Scenes
