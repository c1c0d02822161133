#include "scenes/World.h"

#include "LocationsInternetChecker.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "screens/Effects/BarrierPanelLook.h"
#include "world/Blockers/BlockerPrefab.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/EventCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Locations/LocationsViewCollector.h"
#include "world/Locations/PotentialBundlesChecker.h"
#include "world/Locations/StartBalanceLoadRequester.h"
#include "world/Locations/StartLocationsViewLoadRequester.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/RewardsWiring.h"

// Plain beans the container makes when the start scene boots, registered by the headers
// above: the reward configurators (RewardsWiring.h) and LocationsInternetChecker.

namespace game::scenes {

void WorldStartScene(engine::Scene&) {
    using engine::GameObject;
    GameObject* views = GameObject::Create("LocationsViewCollector");
    views->AddComponent<LocationsViewCollector>();
    views->DontDestroyOnLoad();
    GameObject* startLoads = GameObject::Create("StartLoadRequesters");
    startLoads->AddComponent<StartBalanceLoadRequester>();
    startLoads->AddComponent<StartLocationsViewLoadRequester>();
}

void WorldGameScene(engine::Scene&, GameSceneParts& parts) {
    using engine::GameObject;
    GameObject::Create("RewardMaster")->AddComponent<RewardMaster>();
    // Ahead of the wallets, so that a save pass writes the passive-time stamps before the
    // balances they were paid into.
    GameObject::Create("LocationsController")->AddComponent<LocationsController>();
    GameObject::Create("PotentialBundlesChecker")->AddComponent<PotentialBundlesChecker>();
    GameObject* currencies = GameObject::Create("Currencies");
    currencies->AddComponent<SoftCurrencyController>();
    currencies->AddComponent<HardCurrencyController>();
    currencies->AddComponent<ContinentCurrencyController>();
    currencies->AddComponent<EventCurrencyController>();
    GameObject::Create("PointSeasonController")->AddComponent<PointSeasonController>();
    // The shared reward model: collectors and receivers grant, view configurators show. The
    // later subsystems add theirs to this object.
    GameObject* rewards = GameObject::Create("Rewards");
    rewards->AddComponent<RewardCollectorsContainer>();
    rewards->AddComponent<GrantsJournal>();
    rewards->AddComponent<CurrencyRewardCollector>();
    rewards->AddComponent<GemsRewardCollector>();
    rewards->AddComponent<SoftCurrencyReceiver>();
    rewards->AddComponent<HardCurrencyReceiver>();
    rewards->AddComponent<EventCurrencyReceiver>();
    rewards->AddComponent<ContinentCurrencyReceiver>();
    rewards->AddComponent<RewardViewConfiguratorsContainer>();
    rewards->AddComponent<CurrencyRewardViewConfigurator>();
    rewards->AddComponent<GemsRewardViewConfigurator>();
    rewards->AddComponent<SoftCurrencyRewardViewReceiver>();
    // The daily bonus's piles of money; one hard view receiver per scene.
    rewards->AddComponent<HardCurrencyRewardViewReceiverDailyBonus>();
    rewards->AddComponent<ContinentCurrencyRewardViewReceiver>();
    parts.rewards = rewards;
    // The barrier panel stands in the shaft column, where the next shaft would be.
    BlockerPrefab::Build(BarrierPanelLook::BuildPanel(parts.shaftColumn));
    GameObject::Create("PrestigeController")->AddComponent<PrestigeController>();
}

}  // namespace game::scenes
