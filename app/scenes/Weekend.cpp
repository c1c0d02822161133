#include "scenes/Weekend.h"

#include "events/Weekend/CompositeOfferBuyDataController.h"
#include "events/Weekend/WeekendMineConfigParser.h"
#include "events/Weekend/WeekendMineController.h"
#include "events/Weekend/WeekendMineOfferController.h"
#include "events/Weekend/WeekendTasks.h"
#include "events/Weekend/WeekendTasksConfigsParser.h"
#include "events/Weekend/WeekendTasksDataController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "production/Mines/MinesController.h"
#include "scenes/GameSceneParts.h"
#include "screens/Map/MapWindow.h"
#include "screens/Shop/ShopBattlePassGroup.h"
#include "screens/Weekend/WeekendScreens.h"
#include "screens/Weekend/WeekendShopCards.h"
#include "screens/Weekend/WeekendMapLocation.h"
#include "screens/Weekend/WeekendTasksWindow.h"
#include "screens/Weekend/WeekendOfferWindows.h"
#include "core/Hollin/ClassInfo.h"

// The two config parsers and the weekend tasks are plain beans the container makes, as
// WeekendClasses lists them.
namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void WeekendClasses() {
    Hollin::Register<::CompositeOfferBuyDataController,
                     ::WeekendMineConfigParser,
                     ::WeekendMineController,
                     ::WeekendMineOfferController,
                     ::WeekendTasksDataController,
                     ::WeekendTasks,
                     ::WeekendTasksConfigsParser,
                     ::WeekendMapLocation,
                     ::WeekendTasksWindow,
                     ::WeekendCaseRewardPresenter,
                     ::WeekendShopGroup,
                     ::FoundOfferWindow,
                     ::CompositeOfferWindow>();
}

void WeekendGameScene(engine::Scene&, GameSceneParts& parts) {
    engine::GameObject* weekend = engine::GameObject::Create("WeekendMine");
    weekend->AddComponent<WeekendMineController>();
    weekend->AddComponent<WeekendTasksDataController>();
    weekend->AddComponent<CompositeOfferBuyDataController>();
    weekend->AddComponent<WeekendMineOfferController>();
    auto* map = engine::Engine::Get().FindObjectOfType<MapWindow>(true);
    WeekendScreensPrefab::Build(parts.windowsRoot, map && map->m_MainMap ? map->m_MainMap.Get() : nullptr);
    if (auto* mines = engine::Engine::Get().FindObjectOfType<MinesController>(true)) {
        std::vector<engine::GameObject*> shafts;
        for (MineLine* line : mines->AllMines()) shafts.push_back(line ? line->GetGameObject() : nullptr);
        WeekendScreensPrefab::BuildCaseBoxes(shafts);
    }
}

void WeekendShopGameScene(engine::Scene&) {
    // The weekend's cards join the passes' in the shop's battle-pass section (built by then).
    WeekendShopCardsPrefab::BuildShopGroup(engine::Engine::Get().FindObjectOfType<ShopBattlePassGroup>(true));
}

}  // namespace game::scenes
