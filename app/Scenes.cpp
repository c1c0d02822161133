#include "Scenes.h"

#include <vector>

#include "LocationsInternetChecker.h"

#include "content/InternetChecker.h"
#include "content/bundles/AssetBundleController.h"
#include "content/bundles/BundlesDataLoadRequester.h"
#include "content/bundles/InternetChecker.h"
#include "content/bundles/NoInternetPopup.h"
#include "content/startup/CoreSceneLoadBundleViewer.h"
#include "content/startup/CoreSceneLoadScreenController.h"
#include "content/startup/StartBundlesManager.h"
#include "content/startup/StartSceneBundleLoadViewer.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "core/SceneStart/PrivacyPopup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "services/Settings/LinkSettings.h"
#include <nlohmann/json.hpp>
#include "content/liveops/ForceUpdateController.h"
#include "content/liveops/RegionController.h"
#include "content/startup/NewVersionController.h"
#include "content/web/RodovWebRequestController.h"
#include "content/web/RodovWebRequestSceneController.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "core/SceneStart/GameScenes.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "core/SceneStart/Standins/StartSceneStandins.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/engine/GameObject.h"
#include "production/BalanceController.h"
#include "production/BalancePrestige/PrestigeConfigsParser.h"
#include "production/BalanceSettings/LocationsBalanceConfigParser.h"
#include "production/BalanceSettings/LocationsBalanceHolder.h"
#include "production/BalanceTemplate/MineBalanceTemplateConfigsParser.h"
#include "production/LocationsConfigController.h"
#include "production/ProductionScenePrefab.h"
#include "production/ProductionControllersContainer.h"
#include "production/ProductionMaster.h"
#include "production/Managers/EffectHandlersCollector.h"
#include "production/Managers/InstantCashEffectHandler.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/WorkCompleteProcessor.h"
#include "production/ShaftHardPrice/ShaftHardPriceConfigParser.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Boosters/BoosterRewardCollector.h"
#include "progression/Cards/CardRewardCollector.h"
#include "progression/Cards/CardsController.h"
#include "screens/Cards/CardsScreensPrefab.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "progression/Research/ResearchController.h"
#include "progression/Research/ResearchRewards.h"
#include "screens/Achievements/AchievementScreensPrefab.h"
#include "screens/Map/MapScreensPrefab.h"
#include "production/OpenNewLocationController.h"
#include "screens/Upgrade/UpgradeWindowPrefab.h"
#include "screens/Managers/ManagersScreensPrefab.h"
#include "screens/Boosters/BoosterScreensPrefab.h"
#include "screens/Expeditions/ExpeditionScreensPrefab.h"
#include "screens/Research/ResearchScreensPrefab.h"
#include "screens/Prestige/PrestigeScreensPrefab.h"
#include "screens/Review/ReviewScreensPrefab.h"
#include "screens/CollectMoney/CollectMoneyScreensPrefab.h"
#include "screens/SuperManagers/SuperManagerScreensPrefab.h"
#include "supermanagers/Effects/EffectKinds.h"
#include "supermanagers/ManagerRewardCollector.h"
#include "supermanagers/PassiveBoostController.h"
#include "supermanagers/SuperManagersController.h"
#include "production/Standins/ProductionStandins.h"
#include "ui/Hud/HudPrefab.h"
#include "ui/Windows/WindowSystemBuilder.h"
#include "platform/services/Standins/LocalNotificationsStandin.h"
#include "platform/services/Standins/RewardedAdsStandin.h"
#include "platform/services/Standins/UrlOpenerStandin.h"
#include "services/ServicesScenePrefab.h"
#include "platform/services/Standins/StorePurchasesStandin.h"
#include "world/Blockers/BlockerPrefab.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/EventCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/LineViews/LineViewConfigReaders.h"
#include "world/Locations/LocationsController.h"
#include "world/Locations/LocationsViewCollector.h"
#include "world/Locations/PotentialBundlesChecker.h"
#include "world/Locations/StartBalanceLoadRequester.h"
#include "world/Locations/StartLocationsViewLoadRequester.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Rewards/RewardsWiring.h"

namespace game {

namespace {
// Holds a platform stand-in that runs on the frame loop for as long as the game scene lives.
template <typename Interface, typename Standin>
class StandinHolder final : public engine::Component {
protected:
    void Awake() override { m_Provided = Hollin::Beans::Provide<Interface>(&m_Standin); }

private:
    Standin m_Standin;
    engine::Subscription m_Provided;
};
using RewardedAdsHolder = StandinHolder<services::IRewardedAds, services::RewardedAdsStandin>;
using StorePurchasesHolder = StandinHolder<services::IStorePurchases, services::StorePurchasesStandin>;

// The desktop's notification schedule file and address opener, for the game scene.
class PlayerServicesHolder final : public engine::Component {
protected:
    void Awake() override {
        m_Provided.push_back(Hollin::Beans::Provide<services::ILocalNotifications>(&m_Notifications));
        m_Provided.push_back(Hollin::Beans::Provide<services::IUrlOpener>(&m_Opener));
    }

private:
    services::LocalNotificationsStandin m_Notifications;
    services::UrlOpenerStandin m_Opener;
    std::vector<engine::Subscription> m_Provided;
};

// The privacy policy's address, beside the other links of "Data/Settings/Links"; empty (and
// logged) when it is not there.
std::string PrivacyPolicyUrl() {
    auto text = engine::Resources::LoadText("Data/Settings/Links");
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (json.is_object() && json.contains("privacyPolicy") && json["privacyPolicy"].is_string()) return json["privacyPolicy"].get<std::string>();
    engine::Debug::LogError("Scenes >>> Data/Settings/Links: \"privacyPolicy\" missing or not text");
    return {};
}

// The start scene's objects that serve both scenes.
void BuildStartServices(engine::Scene&) {
    using engine::GameObject;
    // The privacy terms' popup is ready on the start screen; nothing asks the player yet.
    PrivacyPopup* privacy = PrivacyPopup::Create();
    privacy->m_TermsOfUseUrl = LinkSettings::Current().termsOfUse;
    privacy->m_PrivacyPolicyUrl = PrivacyPolicyUrl();
    GameObject* configs = GameObject::Create("LocationsConfigController");
    configs->AddComponent<LocationsConfigController>();
    configs->DontDestroyOnLoad();
    GameObject* views = GameObject::Create("LocationsViewCollector");
    views->AddComponent<LocationsViewCollector>();
    views->DontDestroyOnLoad();
    GameObject* startLoads = GameObject::Create("StartLoadRequesters");
    startLoads->AddComponent<StartBalanceLoadRequester>();
    startLoads->AddComponent<StartLocationsViewLoadRequester>();
    auto* newVersion = startLoads->AddComponent<NewVersionController>();
    using StartManager = Scenes::StartScene::StartSceneStartManager::StartSceneStartManager;
    if (auto* manager = engine::Engine::Get().FindObjectOfType<StartManager>())
        manager->m_References.m_NewVersionController = [ref = engine::Ref<NewVersionController>(newVersion)] { return ref && ref->IsInitialized(); };
    ServicesScenePrefab::BuildStartScene();
}

// The network road: the request pump and region detection, both kept into the game scene.
// The start manager waits on the region before it asks for bundles.
void BuildContentServices(engine::Scene&) {
    using engine::GameObject;
    GameObject* network = GameObject::Create("NetworkServices");
    auto* region = network->AddComponent<Common::Analytics::RegionController>();
    network->AddComponent<Common::RodovWebRequestSystem::RodovWebRequestSceneController>();
    network->AddComponent<InternetChecker>();
    using StartManager = Scenes::StartScene::StartSceneStartManager::StartSceneStartManager;
    if (auto* manager = engine::Engine::Get().FindObjectOfType<StartManager>()) {
        manager->m_References.m_RegionControllerKey = engine::FullTypeName(typeid(*region));
        manager->m_References.m_RegionActivated = [](MasterFSM::IControlEntity& entity) {
            return static_cast<Common::Analytics::RegionController&>(entity).IsActivated();
        };
    }
    // The bundle engine and the bundle requester, kept for the whole run.
    GameObject* bundles = GameObject::Create("AssetBundles");
    bundles->DontDestroyOnLoad();
    auto* bundleController = bundles->AddComponent<Common::AssetBundles::AssetBundleController>();
    auto* requester = bundles->AddComponent<Common::AssetBundles::BundlesDataLoadRequester>();
    requester->m_BundleController = bundleController;
    if (auto* manager = engine::Engine::Get().FindObjectOfType<StartManager>()) {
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
    if (auto* manager = engine::Engine::Get().FindObjectOfType<StartManager>()) {
        startBundles->m_StartManager = manager;
        manager->m_References.m_StartBundleManager = [ref = engine::Ref<StartBundlesManager>(startBundles)] { return ref && ref->IsInitialized(); };
    }
    // The forced-update check and its popup over the start screen.
    GameObject* forceUpdate = GameObject::Create("ForceUpdate");
    auto* check = forceUpdate->AddComponent<ForceUpdate::ForceUpdateController>();
    check->SetPopup(ForceUpdate::ForceUpdatePopup::Create(forceUpdate));
    if (auto* manager = engine::Engine::Get().FindObjectOfType<StartManager>())
        manager->m_References.m_ForceUpdateController = [ref = engine::Ref<ForceUpdate::ForceUpdateController>(check)] {
            return ref && ref->MayContinue();
        };
}

// The game scene's controllers, one object each, as the scene asset would hold them.
void BuildGameControllers(engine::Scene&) {
    using engine::GameObject;
    // Downloads of this scene (scenery of a newly opened mine) show in a strip at the top.
    auto* bundleViewer = Common::AssetBundles::CoreSceneLoadBundleViewer::Create();
    bundleViewer->m_NoInternetPopup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true);
    bundleViewer->Init();
    // The loading picture covers the scene until its start-up has finished.
    auto* loadScreen = GameObject::Create("CoreSceneLoadScreenController")->AddComponent<Common::AssetBundles::CoreSceneLoadScreenController>();
    loadScreen->m_LoadScreen = Common::AssetBundles::LoadScreen::Create(loadScreen->GetGameObject());
    GameObject::Create("DataController")->AddComponent<Controllers::DataLoading::DataController>();
    GameObject::Create("FocusController")->AddComponent<Controllers::DataLoading::FocusController>();
    GameObject::Create("BalanceController")->AddComponent<BalanceController>();
    GameObject::Create("CardsController")->AddComponent<CardsController>();
    GameObject::Create("ShaftHardPriceController")->AddComponent<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>();
    GameObject::Create("LocationsBalanceHolder")->AddComponent<CoreGameplay::BalanceSettings::LocationsBalanceHolder>();
    GameObject::Create("RewardMaster")->AddComponent<RewardMaster>();
    GameObject::Create("RewardedAds")->AddComponent<RewardedAdsHolder>();
    GameObject::Create("PlayerServices")->AddComponent<PlayerServicesHolder>();
    GameObject::Create("StorePurchases")->AddComponent<StorePurchasesHolder>();
    // Ahead of the wallets, so that a save pass writes the passive-time stamps before the
    // balances they were paid into.
    GameObject::Create("LocationsController")->AddComponent<LocationsController>();
    GameObject::Create("PotentialBundlesChecker")->AddComponent<PotentialBundlesChecker>();
    auto* managers = GameObject::Create("ManagerController")->AddComponent<ManagerController>();
    // The super managers: the manager controller's module for their kind, and their passive boosts.
    GameObject* superManagers = GameObject::Create("SuperManagersController");
    auto* superManagersController = superManagers->AddComponent<SuperManagersController>();
    superManagersController->m_EffectButtonSprite = "button_blue";
    superManagersController->m_EffectConfigs = {{ManagerRarity::Common, "manager_glow_common", {0.8f, 0.8f, 0.8f, 1}, ""},
                                                {static_cast<ManagerRarity>(1), "manager_glow_rary", {0.3f, 0.6f, 1, 1}, ""},
                                                {ManagerRarity::Zedo, "manager_glow_zedo", {0.7f, 0.3f, 0.9f, 1}, ""},
                                                {ManagerRarity::Legendary, "manager_glow_legendary", {1, 0.8f, 0.2f, 1}, ""}};
    superManagers->AddComponent<PassiveBoostController>();
    GameObject::Create("EffectHandlersCollector")->AddComponent<EffectHandlersCollector>();
    GameObject::Create("InstantCashEffectHandler")->AddComponent<InstantCashEffectHandler>();
    GameObject* currencies = GameObject::Create("Currencies");
    currencies->AddComponent<SoftCurrencyController>();
    currencies->AddComponent<HardCurrencyController>();
    currencies->AddComponent<ContinentCurrencyController>();
    currencies->AddComponent<EventCurrencyController>();
    GameObject::Create("PointSeasonController")->AddComponent<PointSeasonController>();
    // The shared reward model: collectors and receivers grant, view configurators show.
    GameObject* rewards = GameObject::Create("Rewards");
    rewards->AddComponent<RewardCollectorsContainer>();
    rewards->AddComponent<CurrencyRewardCollector>();
    rewards->AddComponent<GemsRewardCollector>();
    rewards->AddComponent<BoosterRewardCollector>();
    rewards->AddComponent<CardRewardCollector>();
    rewards->AddComponent<ManagerRewardCollector>();
    rewards->AddComponent<SoftCurrencyReceiver>();
    rewards->AddComponent<HardCurrencyReceiver>();
    rewards->AddComponent<EventCurrencyReceiver>();
    rewards->AddComponent<ContinentCurrencyReceiver>();
    rewards->AddComponent<ResearchCurrencyReceiver>();
    rewards->AddComponent<RewardViewConfiguratorsContainer>();
    rewards->AddComponent<CurrencyRewardViewConfigurator>();
    rewards->AddComponent<GemsRewardViewConfigurator>();
    rewards->AddComponent<SoftCurrencyRewardViewReceiver>();
    // The daily bonus's piles of money; one hard view receiver per scene.
    rewards->AddComponent<HardCurrencyRewardViewReceiverDailyBonus>();
    rewards->AddComponent<ContinentCurrencyRewardViewReceiver>();
    rewards->AddComponent<ResearchRewardViewConfigurator>();
    GameObject::Create("ProductionControllersContainer")->AddComponent<ProductionControllersContainer>();
    // The mine stands where the camera's limits and the scroll arrows expect its shafts.
    GameObject* mine = GameObject::Create("Mine");
    mine->localPosition = {0, 2, 0};
    ProductionScenePrefab::Lines lines = ProductionScenePrefab::Build(managers, mine);
    // The barrier panel stands in the shaft column, where the next shaft would be.
    BlockerPrefab::Build(BlockerPrefab::BuildPanel(lines.mines->GetGameObject()));
    GameObject::Create("ProductionMaster")->AddComponent<ProductionMaster>();
    GameObject::Create("PrestigeController")->AddComponent<PrestigeController>();
    GameObject::Create("AchievementController")->AddComponent<PlayerTask::AchievementController>();
    auto* boosters = GameObject::Create("BoosterController")->AddComponent<BoosterController>();
    GameObject::Create("ExpeditionController")->AddComponent<ExpeditionController>();
    GameObject::Create("ResearchController")->AddComponent<ResearchController>();
    // The camera over the mine and the HUD over both; full-screen windows switch the camera off.
    HudPrefab::Objects hud = HudPrefab::Build(lines.trade ? lines.trade->rootEarn.Get() : nullptr);
    WindowSystemObjects windows = WindowSystemBuilder::Build(hud.camera);
    AchievementScreensPrefab::Build(windows.root);
    AchievementScreensPrefab::BuildHudButton(hud.canvas);
    GameObject::Create("OpenNewLocationController")->AddComponent<CoreGameplay::Mine::OpenNewLocationController>();
    MapScreensPrefab::Build(windows.root);
    UpgradeWindowPrefab::BuildWindow(windows.root);
    Windows::Managers::ManagersScreensPrefab::Build(windows.root);
    BoosterScreensPrefab::Build(windows.root);
    BoosterScreensPrefab::BuildHud(hud.canvas, boosters);
    PrestigeScreensPrefab::Build(windows.root);
    PrestigeScreensPrefab::BuildHudButton(hud.canvas);
    ExpeditionScreensPrefab::Build(windows.root);
    ExpeditionScreensPrefab::BuildHudButton(hud.canvas);
    ResearchScreensPrefab::Build(windows.root);
    ResearchScreensPrefab::BuildHudButton(hud.canvas);
    ResearchScreensPrefab::BuildHudIndicators(hud.canvas);
    ReviewScreensPrefab::BuildWindow(windows.root);
    ServicesScenePrefab::Build(windows.root);
    ServicesScenePrefab::BuildHud(hud.canvas);
    // Headless runs offer their own collector, which shadows this window.
    CollectMoneyScreensPrefab::Build(windows.root);
    CardsScreensPrefab::BuildWindow(windows.root);
    CardsScreensPrefab::BuildHudButton(hud.canvas);
    SuperManagerScreensPrefab::BuildHudButton(hud.canvas, SuperManagerScreensPrefab::Build(windows.root));
}
}  // namespace

void RegisterScenes() {
    Localization::LocalizeMain::Install();
    LineViewConfigReaders::Register();
    Scenes::SceneContent content;
    content.start.push_back(Scenes::BuildStartSceneStandins);
    content.start.push_back(BuildContentServices);
    content.start.push_back(BuildStartServices);
    content.game.push_back(BuildGameControllers);
    Scenes::RegisterGameScenes(std::move(content));
}

}  // namespace game
