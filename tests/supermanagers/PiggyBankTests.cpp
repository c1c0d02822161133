#include <gtest/gtest.h>

#include "EffectsTestSupport.h"
#include "SaveRoundTrip.h"

namespace piggy_bank_tests_file {

using namespace supermanagers_tests;
using Utility::Datas::BigIntegerWrapper;

class PiggyBankTest : public EffectsScene {
protected:
    void SetUp() override {
        EffectsScene::SetUp();
        UseEffectTable(FlatEffectTable("PiggyBank", "Zedo", {3}));
        UseManagers({{100, "Mine", "PiggyBank,Zedo,1"}, {101, "Mine", "PiggyBank,Zedo,1"}});
    }
    EffectPiggyBank* Bank() const { return dynamic_cast<EffectPiggyBank*>(m_Engine->FindLogic("PiggyBank")); }
    // The shaft's own handling: its container gets the load times its piggy-bank bonus.
    void KeepOnShaft(int shaft, BigIntegerWrapper& container) {
        m_Handlers.push_back(m_World.Miner(shaft).OnCycleComplete().Subscribe([this, shaft, &container](Worker& w) {
            container = container + w.CargoAmount() * static_cast<double>(m_Engine->GetBonus("PiggyBank", LineKey::Mine(shaft)));
        }));
    }
    // The bank hears of location switches with the other receivers.
    void Go(const LocationKey& key) {
        Enter(key);
        if (auto* store = Hollin::Beans::Find<PiggyBankStore>()) store->AfterLocationChanged(key);
    }
    std::vector<engine::Subscription> m_Handlers;
};

// Two banks at one location: each collects its own miners' loads and pays them on its own.
TEST_F(PiggyBankTest, TwoBanksAtOneLocationEachCollectTheirOwnShare) {
    BigIntegerWrapper first, second;
    KeepOnShaft(0, first);
    KeepOnShaft(1, second);
    Start(100, LineKey::Mine(0));
    Start(101, LineKey::Mine(1));
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("PiggyBank", LineKey::Mine(0)), 0.0f);
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("PiggyBank", LineKey::Mine(1)), 0.0f);
    // A shaft without a bank keeps its loads.
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("PiggyBank", LineKey::Mine(2)), 1.0f);

    m_World.Miner(0).Deliver(10);
    m_World.Miner(1).Deliver(7);
    m_World.Miner(0).Deliver(5);
    EXPECT_EQ(first + second, BigIntegerWrapper(0));
    EXPECT_EQ(*Bank()->GetAmount(LineKey::Mine(0), kHome), BigIntegerWrapper(15));
    EXPECT_EQ(*Bank()->GetAmount(LineKey::Mine(1), kHome), BigIntegerWrapper(7));
    EXPECT_EQ(m_World.Miner(0).CargoAmount(), BigIntegerWrapper(0));

    // The abilities run out while the player stays: each bank pays its content × 3 once.
    Seconds(20.5, 0.25);
    ASSERT_EQ(m_World.sold.size(), 2u);
    EXPECT_EQ(m_World.SoldTotal(), BigIntegerWrapper(3 * 22));
    EXPECT_FALSE(Bank()->GetAmount(LineKey::Mine(0), kHome));
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("PiggyBank", LineKey::Mine(0)), 1.0f);
    Seconds(30, 0.25);
    EXPECT_EQ(m_World.sold.size(), 2u);
}

TEST_F(PiggyBankTest, AwayTheBankFillsAtTheShaftsRhythmAndPaysOnTheReturn) {
    m_World.cyclePeriod = 5;
    m_World.cycleCargo = 4;
    auto record = Start(100, LineKey::Mine(0));
    m_World.Miner(0).Deliver(10);
    Seconds(4.5, 0.25);
    Go(kAway);
    // One miner bringing 4 every 5 s while the countdown runs (15.5 s left: 3 fills).
    Seconds(30, 0.25);
    EXPECT_TRUE(m_World.sold.empty());
    EXPECT_EQ(*Bank()->GetAmount(LineKey::Mine(0), kHome), BigIntegerWrapper(10 + 3 * 4));
    Go(kHome);
    ASSERT_EQ(m_World.sold.size(), 1u);
    EXPECT_EQ(m_World.sold[0].first, BigIntegerWrapper(3 * 22));
    EXPECT_EQ(m_World.sold[0].second, kHome);
    (void)record;
}

TEST_F(PiggyBankTest, ABankWhoseManagerMovedAwayIsDroppedWithoutPayOut) {
    auto record = Start(100, LineKey::Mine(0));
    m_World.Miner(0).Deliver(10);
    Go(kAway);
    Seconds(25, 0.25);
    m_Managers->HireManager(record, LineKey::Mine(1));
    Go(kHome);
    EXPECT_TRUE(m_World.sold.empty());
    EXPECT_FALSE(Bank()->GetAmount(LineKey::Mine(0), kHome));
}

// The bank is saved with what it holds and when it pays: a restart in the middle of the
// ability loses nothing.
TEST_F(PiggyBankTest, ASavedBankSurvivesARestartAndPaysWhenItsTimeComes) {
    Start(100, LineKey::Mine(0));
    m_World.Miner(0).Deliver(40);
    Seconds(5, 0.25);
    auto* store = Hollin::Beans::Find<PiggyBankStore>();
    ASSERT_TRUE(store);
    auto saved = testing_support::RoundTrip(m_DataDir, *store->GetSave());
    ASSERT_TRUE(saved);
    ASSERT_EQ(dynamic_cast<PiggyBanksData&>(*saved).m_Lines.size(), 1u);
    auto managers = m_Supers->GetSave();

    SuperManagersScene::Start(std::move(managers));
    m_WorldEntry = Hollin::Beans::Provide<IEffectWorld>(&m_World);
    store = Hollin::Beans::Find<PiggyBankStore>();
    ASSERT_TRUE(store);
    store->Load(std::move(saved));
    UseManagers({{100, "Mine", "PiggyBank,Zedo,1"}, {101, "Mine", "PiggyBank,Zedo,1"}});
    ASSERT_TRUE(Bank()->GetAmount(LineKey::Mine(0), kHome));
    EXPECT_EQ(*Bank()->GetAmount(LineKey::Mine(0), kHome), BigIntegerWrapper(40));
    EXPECT_TRUE(m_World.sold.empty());
    Seconds(16, 0.25);
    ASSERT_EQ(m_World.sold.size(), 1u);
    EXPECT_EQ(m_World.sold[0].first, BigIntegerWrapper(120));
}

TEST_F(PiggyBankTest, AManagerThatStandsOnNoShaftMakesNoBankAndTakesNothing) {
    m_World.shafts.erase(0);
    Start(100, LineKey::Mine(0));
    EXPECT_FLOAT_EQ(m_Engine->GetBonus("PiggyBank", LineKey::Mine(0)), 1.0f);
    EXPECT_FALSE(Bank()->GetAmount(LineKey::Mine(0), kHome));
}

}  // namespace
