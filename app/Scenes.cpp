#include "Scenes.h"

#include "core/SceneStart/GameScenes.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/DataLoadRequesterStandin.h"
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
#include "production/ShaftHardPrice/ShaftHardPriceConfigParser.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "ui/Hud/HudPrefab.h"
#include "ui/Windows/WindowSystemBuilder.h"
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
#include "world/Rewards/RewardMaster.h"

namespace game {

namespace {
// The start scene's objects that serve both scenes.
void BuildStartServices(engine::Scene&) {
    using engine::GameObject;
    GameObject* configs = GameObject::Create("LocationsConfigController");
    configs->AddComponent<LocationsConfigController>();
    configs->DontDestroyOnLoad();
    GameObject* views = GameObject::Create("LocationsViewCollector");
    views->AddComponent<LocationsViewCollector>();
    views->DontDestroyOnLoad();
    GameObject* startLoads = GameObject::Create("StartLoadRequesters");
    startLoads->AddComponent<StartBalanceLoadRequester>();
    startLoads->AddComponent<StartLocationsViewLoadRequester>();
}

// The game scene's controllers, one object each, as the scene asset would hold them.
void BuildGameControllers(engine::Scene&) {
    using engine::GameObject;
    GameObject::Create("DataController")->AddComponent<Controllers::DataLoading::DataController>();
    GameObject::Create("FocusController")->AddComponent<Controllers::DataLoading::FocusController>();
    GameObject::Create("BalanceController")->AddComponent<BalanceController>();
    GameObject::Create("ShaftHardPriceController")->AddComponent<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>();
    GameObject::Create("LocationsBalanceHolder")->AddComponent<CoreGameplay::BalanceSettings::LocationsBalanceHolder>();
    GameObject::Create("RewardMaster")->AddComponent<RewardMaster>();
    // Ahead of the wallets, so that a save pass writes the passive-time stamps before the
    // balances they were paid into.
    GameObject::Create("LocationsController")->AddComponent<LocationsController>();
    GameObject::Create("PotentialBundlesChecker")->AddComponent<PotentialBundlesChecker>();
    auto* managers = GameObject::Create("ManagerController")->AddComponent<ManagerController>();
    GameObject::Create("EffectHandlersCollector")->AddComponent<EffectHandlersCollector>();
    GameObject::Create("InstantCashEffectHandler")->AddComponent<InstantCashEffectHandler>();
    GameObject* currencies = GameObject::Create("Currencies");
    currencies->AddComponent<SoftCurrencyController>();
    currencies->AddComponent<HardCurrencyController>();
    currencies->AddComponent<ContinentCurrencyController>();
    currencies->AddComponent<EventCurrencyController>();
    GameObject::Create("ProductionControllersContainer")->AddComponent<ProductionControllersContainer>();
    // The mine stands where the camera's limits and the scroll arrows expect its shafts.
    GameObject* mine = GameObject::Create("Mine");
    mine->localPosition = {0, 2, 0};
    ProductionScenePrefab::Lines lines = ProductionScenePrefab::Build(managers, mine);
    GameObject::Create("ProductionMaster")->AddComponent<ProductionMaster>();
    // The camera over the mine and the HUD over both; full-screen windows switch the camera off.
    HudPrefab::Objects hud = HudPrefab::Build(lines.trade ? lines.trade->rootEarn.Get() : nullptr);
    WindowSystemBuilder::Build(hud.camera);
}
}  // namespace

void RegisterScenes() {
    Localization::LocalizeMain::Install();
    LineViewConfigReaders::Register();
    Scenes::SceneContent content;
    content.start.push_back(BuildStartServices);
    content.game.push_back(BuildGameControllers);
    Scenes::RegisterGameScenes(std::move(content));
}

}  // namespace game
