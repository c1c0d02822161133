#include "Scenes.h"

#include <utility>

#include "core/SceneStart/GameScenes.h"
#include "data/Localization/LocalizeMain.h"
#include "scenes/Ads.h"
#include "scenes/BattlePass.h"
#include "scenes/Content.h"
#include "scenes/Continents.h"
#include "scenes/Core.h"
#include "scenes/DailyBonus.h"
#include "scenes/Data.h"
#include "scenes/DesktopServices.h"
#include "scenes/Equipment.h"
#include "scenes/EventMine.h"
#include "scenes/FortuneWheel.h"
#include "scenes/GameSceneParts.h"
#include "scenes/Jackpot.h"
#include "scenes/Production.h"
#include "scenes/Progression.h"
#include "scenes/Screens.h"
#include "scenes/Services.h"
#include "scenes/Shop.h"
#include "scenes/LimitedOffers.h"
#include "scenes/SuperManagers.h"
#include "scenes/Tutorial.h"
#include "scenes/Ui.h"
#include "scenes/Weekend.h"
#include "scenes/World.h"
#include "world/LineViews/LineViewConfigReaders.h"

namespace game {

namespace {
// Every class the subsystems add to the scenes or have the container make, entered in the
// container's table before the start scene boots. Nothing is in the table because its header
// is included: a class a subsystem does not register here is never made. The order is the
// container's scan order (and so the order its plain beans are made in).
void RegisterClasses() {
    scenes::AdsClasses();
    scenes::BattlePassClasses();
    scenes::ContentClasses();
    scenes::ContinentsClasses();
    scenes::CoreClasses();
    scenes::DailyBonusClasses();
    scenes::DataClasses();
    scenes::EquipmentClasses();
    scenes::EventMineClasses();
    scenes::FortuneWheelClasses();
    scenes::JackpotClasses();
    scenes::LimitedOffersClasses();
    scenes::ProductionClasses();
    scenes::ProgressionClasses();
    scenes::ScreensClasses();
    scenes::ServicesClasses();
    scenes::ShopClasses();
    scenes::SuperManagersClasses();
    scenes::TutorialClasses();
    scenes::UiClasses();
    scenes::WeekendClasses();
    scenes::WorldClasses();
}

// The start scene's objects, one subsystem after another; some of them live on into the game scene.
void BuildStartScene(engine::Scene& scene) {
    scenes::CoreStartScene(scene);
    scenes::ContentStartScene(scene);
    scenes::ProductionStartScene(scene);
    scenes::WorldStartScene(scene);
    scenes::ServicesStartScene(scene);
    scenes::AdsStartScene(scene);
}

// The game scene's objects, as the scene asset would hold them: one subsystem after another,
// each hanging its objects on what the earlier ones handed on.
void BuildGameScene(engine::Scene& scene) {
    scenes::GameSceneParts parts;
    scenes::ContentGameScene(scene, parts);
    scenes::DataGameScene(scene, parts);
    scenes::DesktopServicesGameScene(scene, parts);
    scenes::ProductionGameScene(scene, parts);
    scenes::WorldGameScene(scene, parts);
    scenes::ProgressionGameScene(scene, parts);
    scenes::SuperManagersGameScene(scene, parts);
    scenes::UiGameScene(scene, parts);
    scenes::ScreensGameScene(scene, parts);
    scenes::EquipmentGameScene(scene, parts);
    scenes::ContinentsGameScene(scene, parts);
    scenes::ServicesGameScene(scene, parts);
    scenes::AdsGameScene(scene, parts);
    scenes::JackpotGameScene(scene, parts);
    scenes::FortuneWheelGameScene(scene, parts);
    scenes::WeekendGameScene(scene, parts);
    scenes::EventMineGameScene(scene, parts);
}
}  // namespace

void RegisterScenes() {
    RegisterClasses();
    Localization::LocalizeMain::Install();
    LineViewConfigReaders::Register();
    Scenes::SceneContent content;
    content.start.push_back(BuildStartScene);
    content.game.push_back(BuildGameScene);
    content.game.push_back(scenes::ShopGameScene);
    content.game.push_back(scenes::EventMineShopGameScene);
    content.game.push_back(scenes::LimitedOffersGameScene);
    // The weekend's shop cards go into the battle-pass section, which the pass scene builds.
    content.game.push_back(scenes::BattlePassGameScene);
    content.game.push_back(scenes::WeekendShopGameScene);
    content.game.push_back(scenes::DailyBonusGameScene);
    content.game.push_back(scenes::BuildTutorialGameScene);
    Scenes::RegisterGameScenes(std::move(content));
}

}  // namespace game
