/*
 * Enters the world classes in the container's table and builds the engine objects that carry them,
 * in one step for the start scene and another for the game scene. WorldClasses comes first, since
 * both builders add components of classes it lists. The start step makes a locations view
 * collector that outlives scene loads, and an object whose components request the first loads. The
 * game step takes the shaft column from the shared GameSceneParts and leaves the rewards object
 * there for later subsystems. Its order of creation matters, because a save pass follows it.
 */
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
#include "world/FlyCurrency/FlyCurrencyController.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"
#include "world/Blockers/BlockController.h"
#include "world/Locations/LocationsAssetsCollection.h"
#include "world/Rewards/Collectors/ContinentCurrencyReceiver.h"
#include "world/Rewards/Collectors/CurrencyRewardCollector.h"
#include "world/Rewards/Collectors/EventCurrencyReceiver.h"
#include "world/Rewards/Collectors/GemsRewardCollector.h"
#include "world/Rewards/Collectors/HardCurrencyReceiver.h"
#include "world/Rewards/Collectors/SoftCurrencyReceiver.h"
#include "world/Rewards/Configurators/AdvertisingTicketConfigurator.h"
#include "world/Rewards/Configurators/BattlePassPointConfigurator.h"
#include "world/Rewards/Configurators/BattlePassRewardConfigurator.h"
#include "world/Rewards/Configurators/BoosterRewardConfigurator.h"
#include "world/Rewards/Configurators/ChestRewardsConfigurator.h"
#include "world/Rewards/Configurators/ContinentTaskBoosterRewardConfigurator.h"
#include "world/Rewards/Configurators/CurrencyRewardsConfigurator.h"
#include "world/Rewards/Configurators/EquipmentConfigurator.h"
#include "world/Rewards/Configurators/FragmentsBriefcaseRewardConfigurator.h"
#include "world/Rewards/Configurators/GemsRewardsConfigurator.h"
#include "world/Rewards/Configurators/ManagerRewardsConfigurator.h"
#include "world/Rewards/Configurators/ReagentsConfigurator.h"
#include "world/Rewards/Configurators/ShopOfferRewardConfigurator.h"
#include "world/Rewards/Configurators/SuperManagerFragmentRewardConfigurator.h"
#include "world/Rewards/DailyBonus/DailyBonusParser.h"
#include "world/Rewards/RewardCollectorsContainer.h"
#include "world/Rewards/RewardMaster.h"
#include "world/Rewards/Season/PointSeasonController.h"
#include "world/Rewards/Views/ContinentCurrencyRewardViewReceiver.h"
#include "world/Rewards/Views/CurrencyRewardViewConfigurator.h"
#include "world/Rewards/Views/EventCurrencyRewardViewReceiver.h"
#include "world/Rewards/Views/GemsRewardViewConfigurator.h"
#include "world/Rewards/Views/HardCurrencyRewardViewReceiver.h"
#include "world/Rewards/Views/HardCurrencyRewardViewReceiverDailyBonus.h"
#include "world/Rewards/Views/SoftCurrencyRewardViewReceiver.h"
#include "core/Hollin/ClassInfo.h"

// Plain beans the container makes when the start scene boots, as WorldClasses lists them: the
// reward configurators (RewardsWiring.h) and LocationsInternetChecker.

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void WorldClasses() {
    // The position of a class here is its place in the scan order, so moving a line is a change of
    // behaviour and not of layout. Each class that the two scene functions below add as a
    // component has its entry here, and a new component needs one too. The leading :: starts the
    // lookup at the global namespace, so a type of the same name inside game or game::scenes
    // cannot be picked instead. Two entries live in namespaces of their own:
    // LocationsInternetChecker in game and DailyBonusParser in DailyBonusBalance.
    Hollin::Register<::SoftCurrencyController,
                     ::LocationsController,
                     ::ContinentCurrencyController,
                     ::HardCurrencyController,
                     ::FlyCurrencyController,
                     ::RewardConfiguratorsController,
                     ::PotentialBundlesChecker,
                     ::RewardViewConfiguratorsContainer,
                     ::PrestigeController,
                     ::game::LocationsInternetChecker,
                     ::BlockController,
                     ::EventCurrencyController,
                     ::LocationsAssetsCollection,
                     ::LocationsViewCollector,
                     ::StartBalanceLoadRequester,
                     ::StartLocationsViewLoadRequester,
                     ::ContinentCurrencyReceiver,
                     ::CurrencyRewardCollector,
                     ::EventCurrencyReceiver,
                     ::GemsRewardCollector,
                     ::HardCurrencyReceiver,
                     ::SoftCurrencyReceiver,
                     ::AdvertisingTicketConfigurator,
                     ::BattlePassPointConfigurator,
                     ::BattlePassRewardConfigurator,
                     ::BoosterRewardConfigurator,
                     ::ChestRewardsConfigurator,
                     ::ContinentTaskBoosterRewardConfigurator,
                     ::CurrencyRewardsConfigurator,
                     ::EquipmentConfigurator,
                     ::FragmentsBriefcaseRewardConfigurator,
                     ::GemsRewardsConfigurator,
                     ::ManagerRewardsConfigurator,
                     ::ReagentsConfigurator,
                     ::ShopOfferRewardConfigurator,
                     ::SuperManagerFragmentRewardConfigurator,
                     ::DailyBonusBalance::DailyBonusParser,
                     ::RewardCollectorsContainer,
                     ::RewardMaster,
                     ::PointSeasonController,
                     ::ContinentCurrencyRewardViewReceiver,
                     ::CurrencyRewardViewConfigurator,
                     ::EventCurrencyRewardViewReceiver,
                     ::GemsRewardViewConfigurator,
                     ::HardCurrencyRewardViewReceiver,
                     ::HardCurrencyRewardViewReceiverDailyBonus,
                     ::SoftCurrencyRewardViewReceiver,
                     ::GrantsJournal>();
}

// Takes no GameSceneParts: nothing made here is handed on through them, and the scene argument is
// unused because GameObject::Create needs only a name.
void WorldStartScene(engine::Scene&) {
    using engine::GameObject;
    GameObject* views = GameObject::Create("LocationsViewCollector");
    views->AddComponent<LocationsViewCollector>();
    // The mark is on the object and so covers the collector on it. The requesters below get an
    // object of their own without the mark, which keeps their lifetime apart from the collector's.
    views->DontDestroyOnLoad();
    GameObject* startLoads = GameObject::Create("StartLoadRequesters");
    startLoads->AddComponent<StartBalanceLoadRequester>();
    startLoads->AddComponent<StartLocationsViewLoadRequester>();
}

// parts.shaftColumn must be filled before this call, as the barrier panel is built into it, and
// parts.rewards can be used only after it.
void WorldGameScene(engine::Scene&, GameSceneParts& parts) {
    using engine::GameObject;
    // The reward master has its own object, so it is not among the components reached through
    // parts.rewards.
    GameObject::Create("RewardMaster")->AddComponent<RewardMaster>();
    // Ahead of the wallets, so that a save pass writes the passive-time stamps before the
    // balances they were paid into.
    GameObject::Create("LocationsController")->AddComponent<LocationsController>();
    GameObject::Create("PotentialBundlesChecker")->AddComponent<PotentialBundlesChecker>();
    // The four wallets share one object, which has to stay below the LocationsController. If it
    // were made first, a save pass would write a balance that already holds the passive income
    // ahead of the stamp that says the income was paid.
    GameObject* currencies = GameObject::Create("Currencies");
    currencies->AddComponent<SoftCurrencyController>();
    currencies->AddComponent<HardCurrencyController>();
    currencies->AddComponent<ContinentCurrencyController>();
    currencies->AddComponent<EventCurrencyController>();
    GameObject::Create("PointSeasonController")->AddComponent<PointSeasonController>();
    // The shared reward model: collectors and receivers grant, view configurators show. The
    // later subsystems add theirs to this object.
    GameObject* rewards = GameObject::Create("Rewards");
    // The granting half of the model: the container, the journal, a collector each for currency
    // and gems, then one receiver for each of the four wallets made above. A further currency
    // would need a wallet, a receiver here, a view receiver below and their entries in
    // WorldClasses.
    rewards->AddComponent<RewardCollectorsContainer>();
    rewards->AddComponent<GrantsJournal>();
    rewards->AddComponent<CurrencyRewardCollector>();
    rewards->AddComponent<GemsRewardCollector>();
    rewards->AddComponent<SoftCurrencyReceiver>();
    rewards->AddComponent<HardCurrencyReceiver>();
    rewards->AddComponent<EventCurrencyReceiver>();
    rewards->AddComponent<ContinentCurrencyReceiver>();
    // The showing half repeats the same pattern: its own container, a configurator each for
    // currency and gems, then one view receiver per currency. For hard currency that is the daily
    // bonus variant, so the plain HardCurrencyRewardViewReceiver, though listed in WorldClasses,
    // is not added to this object.
    rewards->AddComponent<RewardViewConfiguratorsContainer>();
    rewards->AddComponent<CurrencyRewardViewConfigurator>();
    rewards->AddComponent<GemsRewardViewConfigurator>();
    rewards->AddComponent<SoftCurrencyRewardViewReceiver>();
    // The daily bonus's piles of money; one hard view receiver per scene.
    rewards->AddComponent<HardCurrencyRewardViewReceiverDailyBonus>();
    rewards->AddComponent<ContinentCurrencyRewardViewReceiver>();
    rewards->AddComponent<EventCurrencyRewardViewReceiver>();
    // Handed over once this subsystem's own components are on it, so what later subsystems add
    // comes after the containers and receivers above.
    parts.rewards = rewards;
    // The barrier panel stands in the shaft column, where the next shaft would be.
    BlockerPrefab::Build(BarrierPanelLook::BuildPanel(parts.shaftColumn));
    GameObject::Create("PrestigeController")->AddComponent<PrestigeController>();
}

}  // namespace game::scenes
