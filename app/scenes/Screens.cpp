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

namespace game::scenes {

void ScreensGameScene(engine::Scene&, GameSceneParts& parts) {
    engine::GameObject* windows = parts.windowsRoot;
    engine::GameObject* hud = parts.hudCanvas;
    AchievementScreensPrefab::Build(windows);
    AchievementScreensPrefab::BuildHudButton(hud);
    MapScreensPrefab::Build(windows);
    UpgradeWindowPrefab::BuildWindow(windows);
    Windows::Managers::ManagersScreensPrefab::Build(windows);
    BoosterScreensPrefab::Build(windows);
    BoosterScreensPrefab::BuildHud(hud, parts.boosters);
    PrestigeScreensPrefab::Build(windows);
    PrestigeScreensPrefab::BuildHudButton(hud);
    ExpeditionScreensPrefab::Build(windows);
    ExpeditionScreensPrefab::BuildHudButton(hud);
    ResearchScreensPrefab::Build(windows);
    ResearchScreensPrefab::BuildHudButton(hud);
    ResearchScreensPrefab::BuildHudIndicators(hud);
    ReviewScreensPrefab::BuildWindow(windows);
    // Headless runs offer their own collector, which shadows this window.
    CollectMoneyScreensPrefab::Build(windows);
    CardsScreensPrefab::BuildWindow(windows);
    CardsScreensPrefab::BuildHudButton(hud);
    SuperManagerScreensPrefab::BuildHudButton(hud, SuperManagerScreensPrefab::Build(windows));
}

}  // namespace game::scenes
