/*
 * Checks that the real GameEffectWorld passes each request to the scene controller responsible for
 * it, and what it answers when those controllers are absent. Fakes record the calls, while the
 * passive boost controller is a real one. The first test registers the fakes before Boot wires the
 * world; the second boots without them and reads the error log instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../production/ProductionTestSupport.h"
#include "../production/ShaftTestSupport.h"
#include "EngineFixture.h"
#include "FakeBeans.h"
#include "core/Hollin/ApplicationContext.h"
#include "platform/engine/GameObject.h"
#include "supermanagers/Effects/GameEffectWorld.h"
#include "supermanagers/PassiveBoostController.h"
#include "world/Rewards/CurrencyReward.h"

namespace game_effect_world_tests_file {

using Utility::Datas::BigIntegerWrapper;

const LocationKey kAway{Island::Island2, Location::Location3};

class FakeTrade final : public ITradeController {
public:
    // Amounts are kept as text, so a whole record can be compared as a plain pair.
    void WorkerComplete(const BigIntegerWrapper& amount, const LocationKey& location) override { sold.push_back({amount.ToString(), location}); }
    void KillAnimations() override {}
    std::vector<std::pair<std::string, LocationKey>> sold;
};

class FakeIncome final : public ILocationIncomeForTime {
public:
    BigIntegerWrapper GetLocationIncomeForTime(const LocationKey& location, const DateTime&, float seconds) const override {
        // Both arguments show in the result: 3 seconds at kAway give 21, while another location
        // gives 1.
        return BigIntegerWrapper(location == kAway ? static_cast<int>(seconds * 7) : 1);
    }
    // The world must not use this variant: its default value would fail the check for 21.
    BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey&, const DateTime&, float) const override { return {}; }
};

class FakeCollectors final : public IRewardCollectorsContainer {
public:
    bool CollectReward(const IReward* reward) override {
        // A reward of another type is refused, so the recorded grant also proves that GrantSoft
        // sends a CurrencyReward.
        auto* currency = dynamic_cast<const CurrencyReward*>(reward);
        if (!currency) return false;
        granted.push_back({currency->RewardValue().ToString(), currency->Location()});
        return true;
    }
    std::vector<std::pair<std::string, LocationKey>> granted;
};

class FakeParty final : public IRobPartyStarter {
public:
    // Starting returns nothing, so the true or false a test sees comes from the world itself.
    void StartRobParty() override { ++started; }
    int started = 0;
};

class FakeEffect final : public IActiveEffect {
public:
    const std::vector<float>& Value() const override { return values; }
    std::vector<float> values{2.5f};
};

class GameEffectWorldTest : public testing_support::EngineTest {
protected:
    // The world as the game scene's boot fills it: over the scene's passive boosts and the
    // beans the test gave.
    GameEffectWorld& Boot() {
        m_Passive = engine::GameObject::Create("SuperManagers")->AddComponent<PassiveBoostController>();
        // The context is kept in a member because the returned reference points at a bean obtained
        // from it.
        m_Context = production_tests::WireRegistered<GameEffectWorld, PassiveBoostController>({m_Passive});
        return *m_Context->GetBean<GameEffectWorld>();
    }
    // Call this before Boot, so that the fakes are registered when the world is wired.
    void GiveTheGameScene() {
        m_Locations.current = kAway;
        m_Mines.count = 4;
        m_Fakes.Add<ILocationsState>(m_Locations);
        m_Fakes.Add<IMinesState>(m_Mines);
        m_Fakes.Add<ITradeController>(m_Trade);
        m_Fakes.Add<ISoftCurrencyController>(m_Wallet);
        m_Fakes.Add<ILocationIncomeForTime>(m_Income);
        m_Fakes.Add<IRewardCollectorsContainer>(m_Collectors);
        m_Fakes.Add<IRobPartyStarter>(m_Party);
    }

    production_tests::FakeLocations m_Locations;
    production_tests::FakeMines m_Mines;
    FakeTrade m_Trade;
    shaft_tests::FakeWallet m_Wallet;
    FakeIncome m_Income;
    FakeCollectors m_Collectors;
    FakeParty m_Party;
    // Declared after the fakes, so it is destroyed before the objects it was given.
    testing_support::FakeBeans m_Fakes;
    PassiveBoostController* m_Passive = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(GameEffectWorldTest, EveryAnswerComesFromTheGameSceneControllerThatKeepsIt) {
    GiveTheGameScene();
    GameEffectWorld& world = Boot();

    EXPECT_EQ(world.CurrentLocation(), kAway);
    EXPECT_EQ(world.CountOpenShafts(kAway), 4);
    EXPECT_EQ(world.LocationIncomeForTime(kAway, DateTime(), 3).ToString(), "21");

    world.Sell(BigIntegerWrapper(40), kAway);
    ASSERT_EQ(m_Trade.sold.size(), 1u);
    EXPECT_EQ(m_Trade.sold[0], std::make_pair(std::string("40"), kAway));

    world.PayAtWarehouse(BigIntegerWrapper(15), Island::Island2);
    ASSERT_EQ(m_Wallet.credited.size(), 1u);
    EXPECT_EQ(m_Wallet.credited[0].first.ToString(), "15");
    EXPECT_EQ(m_Wallet.credited[0].second, Island::Island2);

    // A grant travels as a reward through the collectors, whereas PayAtWarehouse above credits the
    // wallet directly.
    world.GrantSoft(BigIntegerWrapper(300), kAway);
    ASSERT_EQ(m_Collectors.granted.size(), 1u);
    EXPECT_EQ(m_Collectors.granted[0], std::make_pair(std::string("300"), kAway));

    EXPECT_TRUE(world.StartRobParty());
    EXPECT_EQ(m_Party.started, 1);

    world.ActivateIslandProductivity(std::make_shared<FakeEffect>(), Island::Island2);
    // No manager is placed, so the island's factor starts at 1 and the effect makes it 1 * 2.5.
    // Island1 stays at 1, which shows that the effect is kept per island.
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island2), 2.5f);
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island1), 1.f);
    world.DeactivateIslandProductivity(Island::Island2);
    EXPECT_FLOAT_EQ(m_Passive->GetBoostAtIsland(PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland, Island::Island2), 1.f);
    // An empty log shows that no call fell into the missing-controller branch the next test
    // covers.
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(GameEffectWorldTest, ASceneWithoutTheControllersGetsNeutralAnswersAndTheLostPaymentsAreLogged) {
    GameEffectWorld& world = Boot();

    // Queries fall back to a default key, zero or false, so an effect can ask without checking the
    // scene first.
    EXPECT_EQ(world.CurrentLocation(), LocationKey{});
    EXPECT_EQ(world.CountOpenShafts(kAway), 0);
    EXPECT_FALSE(world.HasShaft(LineKey{}));
    EXPECT_EQ(world.LocationIncomeForTime(kAway, DateTime(), 3).ToString(), "0");
    EXPECT_FALSE(world.StartRobParty());

    world.Sell(BigIntegerWrapper(40), kAway);
    world.PayAtWarehouse(BigIntegerWrapper(15), Island::Island2);
    world.GrantSoft(BigIntegerWrapper(300), kAway);
    const auto errors = m_Log.Errors();
    // Exactly three errors, in call order: the queries above log none, and each lost payment names
    // its amount. The size is asserted first because the lines below index the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("no warehouse to sell 40"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no soft currency to pay 15"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("no reward collectors for 300"), std::string::npos) << errors[2];
}

}  // namespace game_effect_world_tests_file
