/*
 * Provides the fixture that reward tests derive from, with real wallets, collectors, receivers and
 * view configurators around a fake locations controller. SetUp creates the components, has the
 * container fill their fields, loads the wallets as a new game and then runs the stages in order,
 * ending with the configurators controller that tests start from. The small readers return wallet
 * balances as text, ready to compare.
 */
#pragma once
// The reward model over the real wallets, wired by the container as the game scene wires it.
#include <memory>
#include <string>

#include "WorldTestSupport.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/ICurrencySprites.h"
#include "world/Rewards/RewardsWiring.h"

namespace rewards_test {

using Utility::Datas::BigIntegerWrapper;

// The locations controller as the rewards see it: the location in play and the soft icons; and
// the running event's coin.
class FakeMap final : public engine::Component, public ICurrentLocation, public ICurrencySprites, public IEventMineView {
public:
    // Both this and CurrentKey read the one key field, so the island and the full key cannot
    // disagree. Assigning key does not raise afterChange; a test that needs the event has to
    // invoke it.
    Island CurrentIsland() const override { return key.island; }
    LocationKey CurrentKey() const override { return key; }
    engine::Event<LocationKey>& OnAfterLocationChange() override { return afterChange; }
    // The island name is part of the result, for example "icon_soft_Island2", so a test can tell
    // which island was asked for.
    std::string GetSpriteCurrency(Island island) const override { return "icon_soft_" + ToString(island); }
    int IDEvent() const override { return 0; }
    const EventWorkerClothes* GetCurrentEventClothes() const override { return nullptr; }
    std::string EventCurrencyIcon() const override { return eventIcon; }

    LocationKey key{Island::Island1, Location::Location1};
    engine::Event<LocationKey> afterChange;
    std::string eventIcon = "event_coin_3";
};

class RewardsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        map = world_tests::Make<FakeMap>("Locations");
        soft = world_tests::Make<SoftCurrencyController>("SoftCurrency");
        hard = world_tests::Make<HardCurrencyController>("HardCurrency");
        gems = world_tests::Make<ContinentCurrencyController>("Gems");
        // The reward components share one object, while the wallets and the map each have their
        // own.
        auto* object = engine::GameObject::Create("Rewards");
        collectors = object->AddComponent<RewardCollectorsContainer>();
        currencyCollector = object->AddComponent<CurrencyRewardCollector>();
        auto* gemsCollector = object->AddComponent<GemsRewardCollector>();
        auto* softReceiver = object->AddComponent<SoftCurrencyReceiver>();
        auto* hardReceiver = object->AddComponent<HardCurrencyReceiver>();
        auto* eventReceiver = object->AddComponent<EventCurrencyReceiver>();
        auto* gemsReceiver = object->AddComponent<ContinentCurrencyReceiver>();
        views = object->AddComponent<RewardViewConfiguratorsContainer>();
        currencyViews = object->AddComponent<CurrencyRewardViewConfigurator>();
        auto* gemsViews = object->AddComponent<GemsRewardViewConfigurator>();
        auto* softViews = object->AddComponent<SoftCurrencyRewardViewReceiver>();
        auto* hardViews = object->AddComponent<HardCurrencyRewardViewReceiverDailyBonus>();
        auto* gemViews = object->AddComponent<ContinentCurrencyRewardViewReceiver>();
        auto* eventViews = object->AddComponent<EventCurrencyRewardViewReceiver>();
        // Only the components in this list are handed to the container, so a new one added above
        // must be entered here too. It runs before any stage, because the stages work with the
        // filled fields.
        m_Context = world_tests::Wire({map, soft, hard, gems, collectors, currencyCollector, gemsCollector, softReceiver, hardReceiver,
                                       eventReceiver, gemsReceiver, views, currencyViews, gemsViews, softViews, hardViews, gemViews,
                                       eventViews});
        // Runs PreInit on all three wallets before loading any of them, and before a collector or
        // view is initialised.
        world_tests::StartNewGame(soft, hard, gems);
        soft->Initing();
        // Both containers finish PreInit before any Initing, and the currency collector and
        // currency views are initialised ahead of the containers that use them.
        collectors->PreInit();
        views->PreInit();
        currencyCollector->Initing();
        currencyViews->Initing();
        views->Initing();
        collectors->Initing();
        configurators = RewardConfiguratorsController::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests may use
        // configurators without checking it.
        ASSERT_NE(configurators, nullptr);
    }

    // Balances are big integers, and as text they compare without loss at any size.
    std::string Soft(Island island) const { return soft->GetCurrencyValue(island)->ToString(); }
    std::string Hard() const { return hard->CurrencyValue()->ToString(); }
    std::string Gems(ContinentCurrencyType type) const { return gems->GetCurrencyValue(type)->ToString(); }

    // Describes the fake with the three interfaces it stands in for; being a member, it is in
    // place before SetUp creates the map.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeMap>().MonoController().Implements<ICurrentLocation, ICurrencySprites, IEventMineView>()};
    FakeMap* map = nullptr;
    SoftCurrencyController* soft = nullptr;
    HardCurrencyController* hard = nullptr;
    ContinentCurrencyController* gems = nullptr;
    RewardCollectorsContainer* collectors = nullptr;
    CurrencyRewardCollector* currencyCollector = nullptr;
    RewardViewConfiguratorsContainer* views = nullptr;
    CurrencyRewardViewConfigurator* currencyViews = nullptr;
    RewardConfiguratorsController* configurators = nullptr;
    // Kept for the whole test and, as the last member, released first.
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

}  // namespace rewards_test
