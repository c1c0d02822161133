#include <gtest/gtest.h>

#include "ManagersTestSupport.h"

using namespace managers_tests;
using namespace shaft_tests;

namespace {

// A shaft with the real manager controller: a placed manager keeps its miners going, as
// the shaft asks the controller after every cycle.
class ManagedShaftTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Locations::SetController(&m_Locations);
        m_Provided.push_back(ProductionServices::Provide<ISoftCurrencyController>(&m_Wallet));
        m_Provided.push_back(ProductionServices::Provide<IPassiveBoostController>(&m_Passive));
        m_Provided.push_back(ProductionServices::Provide<ICardsController>(&m_Cards));
        m_Provided.push_back(ProductionServices::Provide<IPrestigeController>(&m_Prestige));
        m_Provided.push_back(ProductionServices::Provide<IAnalyticEvents>(&m_Analytics));
        m_Wallet.money = BigIntegerWrapper(1000);
        m_Managers = engine::GameObject::Create("Managers")->AddComponent<ManagerController>();
        m_Managers->big_config = ManagerBigConfig::FromJson(TestConfigJson(), "test");
        m_Managers->PreInit();
        m_Managers->Load(nullptr);
        m_Managers->Initing();
        m_Managers->PostInit();
        m_Shaft = BuildShaft();
        m_Data = std::make_shared<ProductionLineData>();
    }
    void Bind() {
        std::vector<std::array<double, 5>> table;
        for (int i = 0; i < 5; ++i) table.push_back({100.0 * i, 2, 5, 10, 2});
        m_Shaft.line->SetMine(MakeGroup(MakeTable(table)), m_Data, nullptr, &m_Balance, nullptr, &m_Equipment, &m_SuperManagers,
                              &m_Achievements);
    }
    BigIntegerWrapper Ore() const { return m_Shaft.line->ContainerAmount().Copy(); }

    production_tests::FakeLocations m_Locations;
    FakeWallet m_Wallet;
    FakePassiveBoosts m_Passive;
    FakeCards m_Cards;
    FakePrestige m_Prestige;
    FakeAnalytics m_Analytics;
    FakeBalance m_Balance;
    FakeEquipment m_Equipment;
    FakeSuperManagers m_SuperManagers;
    FakeAchievements m_Achievements;
    std::vector<engine::Subscription> m_Provided;
    ManagerController* m_Managers = nullptr;
    ShaftScene m_Shaft;
    std::shared_ptr<ProductionLineData> m_Data;
};

TEST_F(ManagedShaftTest, APlacedManagerKeepsTheShaftDiggingWithoutTaps) {
    m_Managers->ListenBuyManager(LineKey::Mine(0));
    ASSERT_TRUE(m_Managers->HasPlacedManager(LineKey::Mine(0)));
    Bind();
    Seconds(30, 0.25);
    const BigIntegerWrapper afterHalfMinute = Ore();
    EXPECT_GE(afterHalfMinute, BigIntegerWrapper(60));  // two miners, more than three cycles each
    Seconds(30, 0.25);
    EXPECT_GT(Ore(), afterHalfMinute);

    // Taken off, the miners finish their cycle and wait for a tap.
    auto manager = m_Managers->GetManagerData(LineKey::Mine(0));
    m_Managers->DiscardManager(manager, LineKey::Mine(0));
    Seconds(10, 0.25);
    const BigIntegerWrapper stopped = Ore();
    Seconds(20, 0.25);
    EXPECT_EQ(Ore(), stopped);
    for (MineWorker* miner : m_Shaft.line->Workers()) EXPECT_TRUE(miner->IsIdle());
}

}  // namespace
