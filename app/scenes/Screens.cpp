/*
 * Builds the windows and HUD buttons of the game's screens and lists their classes for the
 * container. Each prefab is handed one of two parents taken from the shared parts, the windows
 * root or the HUD canvas. The parts are only read here, so the builders that fill in those parents
 * and the booster controller must have run before.
 */
#include "scenes/Screens.h"

#include "scenes/GameSceneParts.h"
#include "screens/Achievements/AchievementScreensPrefab.h"
#include "screens/Boosters/BoosterScreensPrefab.h"
#include "screens/Cards/CardsScreensPrefab.h"
#include "screens/CollectMoney/CollectMoneyScreensPrefab.h"
#include "screens/Expeditions/ExpeditionScreensPrefab.h"
#include "screens/Managers/ManagersScreensPrefab.h"
#include "screens/Map/MapScreensPrefab.h"
#include "screens/Prestige/PrestigeScreensPrefab.h"
#include "screens/Research/ResearchScreensPrefab.h"
#include "screens/Review/ReviewScreensPrefab.h"
#include "screens/SuperManagers/SuperManagerScreensPrefab.h"
#include "screens/Upgrade/UpgradeWindowPrefab.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Map/MapWindow.h"
#include "screens/Review/ReviewWindow.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Achievements/NewAchievementTopPopup.h"
#include "screens/Boosters/BoostRoot.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "screens/CollectMoney/InstantCollectionWindow.h"
#include "screens/Map/DownloadBundleNowWindow.h"
#include "screens/Map/OpenLocationWindow.h"
#include "screens/Research/ResearchWindow.h"
#include "screens/Achievements/AchievementWindow.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/Expeditions/ExpeditionScreens.h"
#include "screens/Boosters/ActiveBoostPopup.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "screens/Prestige/PrestigeScreens.h"
#include "screens/Prestige/PrestigeWindow.h"
#include "screens/Research/ResearchPopups.h"
#include "screens/Research/ResearchScreens.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void ScreensClasses() {
    // The leading :: makes each lookup start at the global namespace. Without it a name such as
    // Windows or Core would be searched for in game::scenes and game first, and a namespace of
    // that name there would be picked up instead. The name must be the full one, as with
    // ActiveBoostPopup inside Core::Booster.
    Hollin::Register<::BoostersWindow,
                     ::MapWindow,
                     ::ReviewWindow,
                     ::UpgradeProductionWindow,
                     ::Windows::Managers::ManagersWindow,
                     ::NewAchievementTopPopup,
                     ::UI::MainScreen::BoostRoot,
                     ::CollectMoneyWindow,
                     ::InstantCollectionWindow,
                     ::OpenLocationWindow,
                     ::DownloadBundleNowWindow,
                     ::ResearchWindow,
                     ::AchievementWindow,
                     ::CardsWindow,
                     ::ExpeditionScreens,
                     ::Core::Booster::ActiveBoostPopup,
                     ::PrestigeConfirmWindow,
                     ::PrestigeScreens,
                     ::PrestigeWindow,
                     ::NotEnoughtResearchPointsWindow,
                     ::ResetResearchPointWindow,
                     ::OpenResearchPopap,
                     ::ResetPopap,
                     ::ResetResearchWindow,
                     ::ResearchScreens>();
}

// Achievements, boosters, prestige, expeditions, research, cards and super managers get both
// windows and something on the HUD; the map, upgrade, managers, review and collect-money screens
// get windows only. A new screen with a HUD button therefore needs two calls, one for each parent.
void ScreensGameScene(engine::Scene&, GameSceneParts& parts) {
    // Both pointers are copied once and handed on unchecked, so a part that is still null goes to
    // the prefabs as null.
    engine::GameObject* windows = parts.windowsRoot;
    engine::GameObject* hud = parts.hudCanvas;
    AchievementScreensPrefab::Build(windows);
    AchievementScreensPrefab::BuildHudButton(hud);
    MapScreensPrefab::Build(windows);
    UpgradeWindowPrefab::BuildWindow(windows);
    Windows::Managers::ManagersScreensPrefab::Build(windows);
    BoosterScreensPrefab::Build(windows);
    // The booster HUD is the one HUD part here tied to an object of another subsystem: the pointer
    // is set in ProgressionGameScene, which has to come first.
    BoosterScreensPrefab::BuildHud(hud, parts.boosters);
    PrestigeScreensPrefab::Build(windows);
    PrestigeScreensPrefab::BuildHudButton(hud);
    ExpeditionScreensPrefab::Build(windows);
    ExpeditionScreensPrefab::BuildHudButton(hud);
    ResearchScreensPrefab::Build(windows);
    ResearchScreensPrefab::BuildHudButton(hud);
    // Research adds two things to the HUD, its button and then its indicators, in separate calls.
    ResearchScreensPrefab::BuildHudIndicators(hud);
    ReviewScreensPrefab::BuildWindow(windows);
    // Headless runs offer their own collector, which shadows this window.
    CollectMoneyScreensPrefab::Build(windows);
    CardsScreensPrefab::BuildWindow(windows);
    CardsScreensPrefab::BuildHudButton(hud);
    // The inner call runs first, as an argument is evaluated before the function is entered: the
    // super manager windows are built, and what Build returns goes straight to their HUD button.
    // Splitting the line must keep that order.
    SuperManagerScreensPrefab::BuildHudButton(hud, SuperManagerScreensPrefab::Build(windows));
}

}  // namespace game::scenes
