#include "scenes/Production.h"

#include "platform/engine/GameObject.h"
#include "production/BalanceController.h"
#include "production/BalancePrestige/PrestigeConfigsParser.h"
#include "production/BalanceSettings/LocationsBalanceConfigParser.h"
#include "production/BalanceSettings/LocationsBalanceHolder.h"
#include "production/BalanceTemplate/MineBalanceTemplateConfigsParser.h"
#include "production/LocationsConfigController.h"
#include "production/Managers/EffectHandlersCollector.h"
#include "production/Managers/InstantCashEffectHandler.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/WorkCompleteProcessor.h"
#include "production/OpenNewLocationController.h"
#include "production/ProductionControllersContainer.h"
#include "production/ProductionMaster.h"
#include "production/ProductionScenePrefab.h"
#include "production/ShaftHardPrice/ShaftHardPriceConfigParser.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "production/Trade/TradeController.h"
#include "production/Mines/MinesController.h"
#include "scenes/GameSceneParts.h"
#include "production/Lift/LiftController.h"
#include "production/Characters/CharacterController.h"
#include "core/Hollin/ClassInfo.h"

// Plain beans the container makes when the start scene boots, as ProductionClasses lists them:
// the config parsers and WorkCompleteProcessor.

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void ProductionClasses() {
    Hollin::Register<::ProductionMaster,
                     ::LocationsConfigController,
                     ::CoreGameplay::Mine::OpenNewLocationController,
                     ::BalanceController,
                     ::CoreGameplay::BalancePrestige::PrestigeConfigsParser,
                     ::CoreGameplay::BalanceSettings::LocationsBalanceConfigParser,
                     ::CoreGameplay::BalanceSettings::LocationsBalanceHolder,
                     ::CoreGameplay::BalanceTemplate::MineBalanceTemplateConfigsParser,
                     ::EffectHandlersCollector,
                     ::InstantCashEffectHandler,
                     ::ManagerController,
                     ::WorkCompleteProcessor,
                     ::ProductionControllersContainer,
                     ::LiftController,
                     ::MinesController,
                     ::TradeController,
                     ::CoreGameplay::ShaftHardPrice::ShaftHardPriceConfigParser,
                     ::CoreGameplay::ShaftHardPrice::ShaftHardPriceController,
                     ::CharacterController>();
}

void ProductionStartScene(engine::Scene&) {
    using engine::GameObject;
    GameObject* configs = GameObject::Create("LocationsConfigController");
    // The locations asset is read while the start scene waits for its bundles.
    configs->AddComponent<LocationsConfigController>()->ReadBigLocationsAhead();
    configs->DontDestroyOnLoad();
}

void ProductionGameScene(engine::Scene&, GameSceneParts& parts) {
    using engine::GameObject;
    GameObject::Create("BalanceController")->AddComponent<BalanceController>();
    GameObject::Create("ShaftHardPriceController")->AddComponent<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>();
    GameObject::Create("LocationsBalanceHolder")->AddComponent<CoreGameplay::BalanceSettings::LocationsBalanceHolder>();
    auto* managers = GameObject::Create("ManagerController")->AddComponent<ManagerController>();
    GameObject::Create("EffectHandlersCollector")->AddComponent<EffectHandlersCollector>();
    GameObject::Create("InstantCashEffectHandler")->AddComponent<InstantCashEffectHandler>();
    GameObject::Create("ProductionControllersContainer")->AddComponent<ProductionControllersContainer>();
    // The mine stands where the camera's limits and the scroll arrows expect its shafts.
    GameObject* mine = GameObject::Create("Mine");
    mine->localPosition = {0, 2, 0};
    ProductionScenePrefab::Lines lines = ProductionScenePrefab::Build(managers, mine);
    parts.shaftColumn = lines.mines ? lines.mines->GetGameObject() : nullptr;
    parts.saleCoinsStart = lines.trade ? lines.trade->rootEarn.Get() : nullptr;
    GameObject::Create("ProductionMaster")->AddComponent<ProductionMaster>();
    GameObject::Create("OpenNewLocationController")->AddComponent<CoreGameplay::Mine::OpenNewLocationController>();
}

}  // namespace game::scenes
