#include "scenes/Progression.h"

#include "platform/engine/GameObject.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Boosters/BoosterRewardCollector.h"
#include "progression/Cards/CardRewardCollector.h"
#include "progression/Cards/CardsController.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "progression/Research/ResearchController.h"
#include "progression/Research/ResearchRewards.h"
#include "scenes/GameSceneParts.h"

namespace game::scenes {

void ProgressionGameScene(engine::Scene&, GameSceneParts& parts) {
    using engine::GameObject;
    GameObject::Create("CardsController")->AddComponent<CardsController>();
    parts.rewards->AddComponent<BoosterRewardCollector>();
    parts.rewards->AddComponent<CardRewardCollector>();
    parts.rewards->AddComponent<ResearchCurrencyReceiver>();
    parts.rewards->AddComponent<ResearchRewardViewConfigurator>();
    GameObject::Create("AchievementController")->AddComponent<PlayerTask::AchievementController>();
    parts.boosters = GameObject::Create("BoosterController")->AddComponent<BoosterController>();
    GameObject::Create("ExpeditionController")->AddComponent<ExpeditionController>();
    GameObject::Create("ResearchController")->AddComponent<ResearchController>();
}

}  // namespace game::scenes
