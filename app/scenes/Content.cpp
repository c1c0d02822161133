#include "scenes/Content.h"

#include "content/InternetChecker.h"
#include "content/bundles/AssetBundleController.h"
#include "content/bundles/BundlesDataLoadRequester.h"
#include "content/bundles/InternetChecker.h"
#include "content/bundles/NoInternetPopup.h"
#include "content/liveops/ForceUpdateController.h"
#include "content/liveops/RegionController.h"
#include "content/startup/CoreSceneLoadBundleViewer.h"
#include "content/startup/CoreSceneLoadScreenController.h"
#include "content/startup/NewVersionController.h"
#include "content/startup/StartBundlesManager.h"
#include "content/startup/StartSceneBundleLoadViewer.h"
#include "content/web/RodovWebRequestController.h"
#include "content/web/RodovWebRequestSceneController.h"
#include "core/Hollin/Beans.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"
#include "scenes/GameSceneParts.h"
#include "content/assets/AssetController.h"
#include "core/Hollin/ClassInfo.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "content/bundles/AssetBundleCache.h"

namespace game::scenes {

namespace {
using StartManager = Scenes::StartScene::StartSceneStartManager::StartSceneStartManager;
}  // namespace

// The network road: the request pump and region detection, both kept into the game scene.
// The start manager waits on the region before it asks for bundles.
// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void ContentClasses() {
    Hollin::Register<::Common::AssetBundles::AssetBundleController, ::Common::AssetBundles::BundlesDataLoadRequester>();
    ContentNoInternetClasses();
    Hollin::Register<::Common::AssetBundles::InternetChecker,
                     ::ForceUpdate::ForceUpdateController,
                     ::Common::Analytics::RegionController,
                     ::Common::AssetBundles::CoreSceneLoadBundleViewer,
                     ::Common::AssetBundles::CoreSceneLoadScreenController>();
    ContentVersionClasses();
    Hollin::Register<::StartBundlesManager,
                     ::Common::AssetBundles::StartSceneBundleLoadViewer,
                     ::Common::RodovWebRequestSystem::RodovWebRequestController,
                     ::Common::RodovWebRequestSystem::RodovWebRequestSceneController,
                     ::Common::Assets::AssetController>();
}

void ContentNoInternetClasses() { Hollin::Register<::Common::BundlesManagement::NoInternetPopup>(); }

void ContentVersionClasses() { Hollin::Register<::NewVersionController>(); }

void ContentStartScene(engine::Scene&) {
    using engine::GameObject;
    GameObject* network = GameObject::Create("NetworkServices");
    auto* region = network->AddComponent<Common::Analytics::RegionController>();
    network->AddComponent<Common::RodovWebRequestSystem::RodovWebRequestSceneController>();
    network->AddComponent<InternetChecker>();
    auto* manager = Hollin::Beans::Find<StartManager>();
    if (manager) {
        manager->m_References.m_RegionControllerKey = engine::FullTypeName(typeid(*region));
        manager->m_References.m_RegionActivated = [](MasterFSM::IControlEntity& entity) {
            return static_cast<Common::Analytics::RegionController&>(entity).IsActivated();
        };
    }
    // The developer reset drops the downloaded bundles along with the saves.
    Controllers::DataLoading::DataController::s_ClearBundleCache = [] { Common::AssetBundles::DownloadCache::DropAll(); };
    // The bundle engine and the bundle requester, kept for the whole run.
    GameObject* bundles = GameObject::Create("AssetBundles");
    bundles->DontDestroyOnLoad();
    auto* bundleController = bundles->AddComponent<Common::AssetBundles::AssetBundleController>();
    auto* requester = bundles->AddComponent<Common::AssetBundles::BundlesDataLoadRequester>();
    requester->m_BundleController = bundleController;
    if (manager) {
        bundleController->m_StartSceneManager = manager;
        manager->m_References.m_AssetBundlesController = [ref = engine::Ref<Common::AssetBundles::AssetBundleController>(bundleController)] {
            return ref && ref->IsInitialized();
        };
        manager->m_References.m_BundlesDataLoadRequester = [ref = engine::Ref<Common::AssetBundles::BundlesDataLoadRequester>(requester)] {
            return ref && ref->IsLocalizeWasLoaded();
        };
    }
    // The start screen's bundle viewer moves the loading bar; the no-internet popup lives on
    // into the game scene, whose own viewer shows it too.
    auto* popup = Common::BundlesManagement::NoInternetPopup::Create(bundles);
    GameObject* startViewer = GameObject::Create("StartSceneBundleLoadViewer");
    auto* viewer = startViewer->AddComponent<Common::AssetBundles::StartSceneBundleLoadViewer>();
    viewer->m_Slider = engine::Engine::Get().FindObjectOfType<LoadingPanelState>();
    viewer->m_NoInternetPopup = popup;
    viewer->Init();
    // The start bundles, one after another, before the game scene may load.
    auto* startBundles = GameObject::Create("StartBundlesManager")->AddComponent<StartBundlesManager>();
    startBundles->m_LoadRequester = requester;
    if (manager) {
        startBundles->m_StartManager = manager;
        manager->m_References.m_StartBundleManager = [ref = engine::Ref<StartBundlesManager>(startBundles)] { return ref && ref->IsInitialized(); };
    }
    // The forced-update check and its popup over the start screen.
    GameObject* forceUpdate = GameObject::Create("ForceUpdate");
    auto* check = forceUpdate->AddComponent<ForceUpdate::ForceUpdateController>();
    check->SetPopup(ForceUpdate::ForceUpdatePopup::Create(forceUpdate));
    if (manager)
        manager->m_References.m_ForceUpdateController = [ref = engine::Ref<ForceUpdate::ForceUpdateController>(check)] {
            return ref && ref->MayContinue();
        };
    // Waits for every start load requester, whichever subsystem adds them.
    auto* newVersion = GameObject::Create("NewVersionController")->AddComponent<NewVersionController>();
    if (manager)
        manager->m_References.m_NewVersionController = [ref = engine::Ref<NewVersionController>(newVersion)] { return ref && ref->IsInitialized(); };
}

void ContentGameScene(engine::Scene&, GameSceneParts&) {
    using engine::GameObject;
    // Downloads of this scene (scenery of a newly opened mine) show in a strip at the top.
    auto* bundleViewer = Common::AssetBundles::CoreSceneLoadBundleViewer::Create();
    bundleViewer->m_NoInternetPopup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true);
    bundleViewer->Init();
    // With the game running, the start bundles the cache still lacks come down in the background.
    if (auto* bundles = engine::Engine::Get().FindObjectOfType<Common::AssetBundles::AssetBundleController>(true)) bundles->DownloadRestBundles();
    // The loading picture covers the scene until its start-up has finished.
    auto* loadScreen = GameObject::Create("CoreSceneLoadScreenController")->AddComponent<Common::AssetBundles::CoreSceneLoadScreenController>();
    loadScreen->m_LoadScreen = Common::AssetBundles::LoadScreen::Create(loadScreen->GetGameObject());
}

}  // namespace game::scenes
