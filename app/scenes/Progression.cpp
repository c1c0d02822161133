/*
 * Puts the cards, boosters, achievements, expeditions and research into the game scene and lists
 * their classes for the container. The scene builder leans on a reward object that an earlier
 * builder has made, and leaves the booster controller in the shared parts for the screens built
 * later. So it has to run between the two.
 */
#include "scenes/Progression.h"

#include "platform/engine/GameObject.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Boosters/BoosterRewardCollector.h"
#include "progression/Boosters/BoosterRewardViewConfigurator.h"
#include "progression/Cards/CardRewardCollector.h"
#include "progression/Cards/CardsController.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "progression/Research/ResearchController.h"
#include "progression/Research/ResearchRewards.h"
#include "scenes/GameSceneParts.h"
#include "progression/Achievements/AchievementParser.h"
#include "progression/PlayerTasks/PlayerTaskObserversController.h"
#include "progression/PlayerTasks/PlayerTaskObserverCreators.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void ProgressionClasses() {
    // Of these classes, the ten that the scene builder below adds as components are the ones up to
    // ResearchRewardViewConfigurator. The achievement parser, the observers controller and the
    // twelve observer creators are not added to any object here, so this list is their only
    // mention.
    Hollin::Register<::PlayerTask::AchievementController,
                     ::BoosterController,
                     ::BoosterRewardCollector,
                     ::BoosterRewardViewConfigurator,
                     ::CardRewardCollector,
                     ::CardsController,
                     ::ExpeditionController,
                     ::ResearchController,
                     ::ResearchCurrencyReceiver,
                     ::ResearchRewardViewConfigurator,
                     ::PlayerTask::AchievementParser,
                     ::PlayerTask::PlayerTaskObserversController,
                     ::PlayerTask::AchievementObserverCreator,
                     ::PlayerTask::BoosterObserverCreator,
                     ::PlayerTask::EventShaftObserverCreator,
                     ::PlayerTask::HardCurrencyObserverCreator,
                     ::PlayerTask::InAppObserverCreator,
                     ::PlayerTask::LevelsSuperManagerObserverCreator,
                     ::PlayerTask::LevelUpResearchObserverCreator,
                     ::PlayerTask::LevelUpTrunkObserverCreator,
                     ::PlayerTask::MineObserverCreator,
                     ::PlayerTask::PrestigeObserverCreator,
                     ::PlayerTask::ShaftObserverCreator,
                     ::PlayerTask::SuperManagerObserverCreator>();
}

// Needs parts.rewards filled in beforehand: it is dereferenced with no null check.
void ProgressionGameScene(engine::Scene&, GameSceneParts& parts) {
    using engine::GameObject;
    GameObject::Create("CardsController")->AddComponent<CardsController>();
    // These five share the one rewards object instead of getting objects of their own, so they
    // live and die with it.
    parts.rewards->AddComponent<BoosterRewardCollector>();
    parts.rewards->AddComponent<BoosterRewardViewConfigurator>();
    parts.rewards->AddComponent<CardRewardCollector>();
    parts.rewards->AddComponent<ResearchCurrencyReceiver>();
    parts.rewards->AddComponent<ResearchRewardViewConfigurator>();
    GameObject::Create("AchievementController")->AddComponent<PlayerTask::AchievementController>();
    // Kept because ScreensGameScene passes this pointer to the booster HUD; run that builder
    // earlier and it would pass null.
    parts.boosters = GameObject::Create("BoosterController")->AddComponent<BoosterController>();
    GameObject::Create("ExpeditionController")->AddComponent<ExpeditionController>();
    GameObject::Create("ResearchController")->AddComponent<ResearchController>();
}

}  // namespace game::scenes
