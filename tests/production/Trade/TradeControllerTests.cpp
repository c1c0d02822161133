/*
 * Runs a trade line and the lift that feeds it through simulated time, and checks what leaves the
 * lift, what reaches the wallet and what the sale event reports. Workers fetch ore from the lift's
 * container, carry it back and sell it for the amount times the location's bonus. A test sets its
 * fakes, starts both lines, lift first, and then steps the clock, so the expectations depend on
 * the worker's own walking factor. The last fixture does the start by hand to compare the prices
 * of both lines.
 */
#include <gtest/gtest.h>

#include "../LineTestSupport.h"
#include "platform/engine/Time.h"
#include "production/Characters/CharacterController.h"

namespace trade_controller_tests_file {

using namespace line_tests;

class TradeTest : public LineTest {
protected:
    // The scenes are built but not started here, so a test can still set a bonus or place a
    // manager before it calls Start.
    void SetUp() override {
        LineTest::SetUp();
        m_Lift = BuildLift();
        m_Trade = BuildTrade();
    }
    // A null save starts a new game; a given one goes to the trade alone, as the lift gets null
    // either way.
    void Start(std::unique_ptr<Data> save = nullptr) {
        Wire(m_Lift.lift);
        Wire(&Trade());
        m_Lift.lift->Load(nullptr);
        m_Lift.lift->PreInit();
        m_Lift.lift->Initing();
        Trade().Load(std::move(save));
        Trade().PreInit();
        Trade().Initing();
        Frames(1);  // the workers are started or idled 0.01 s after they are made
    }
    TradeController& Trade() { return *m_Trade.trade; }
    LiftController& Lift() { return *m_Lift.lift; }
    TradeWorker& First() { return *Trade().Workers().at(0); }
    std::vector<BigIntegerWrapper> Sales() const { return m_Sales; }
    void ListenSales() {
        m_SalesListen = Trade().OnSell.Subscribe([this](const Utility::Datas::IReadOnlyBigIntegerWrapper& v) {
            m_Sales.emplace_back(v);
        });
    }

    LiftScene m_Lift;
    TradeScene m_Trade;
    std::vector<BigIntegerWrapper> m_Sales;
    // Declared after m_Sales and so destroyed before it, since its handler writes into that
    // vector.
    engine::Subscription m_SalesListen;
};

// One trip with known amounts: 50 carried x 2.5 = 125 credited. The waits end inside a phase, not
// on the frame where the state changes.
TEST_F(TradeTest, ADeliveryIsSoldForTheOreTimesTheLocationsBonus) {
    m_Bonus.bonus[kFirst] = 2.5;
    Start();
    ListenSales();
    ASSERT_EQ(Trade().Workers().size(), 1u);  // a new location has one worker
    Lift().SetContainerAmount(BigIntegerWrapper(40));
    Trade().ActivateIdleWorkers();
    TradeWorker& worker = First();
    // The factor falls in one of two bands around 1, so the waits are computed from it. At b = 0.8
    // the way out takes 0.8 s and the way back 1 / 0.8 = 1.25 s.
    const double b = worker.CachedImagineBonus();
    EXPECT_TRUE((b >= 0.7 && b <= 0.9) || (b >= 1.1 && b <= 1.3)) << b;

    // The walk to the lift takes 1 s x b, then 40 load in 2 s.
    Seconds(b + 1);
    EXPECT_EQ(worker.GetState(), TradeWorker::State::LoadIn);
    EXPECT_TRUE(Trade().lift_fountain->HasTransaction(0));
    EXPECT_EQ(Lift().ContainerAmount(), BigIntegerWrapper(40));  // only looked at so far
    // The loading time stays the one set for 40 units, 40 / 20 = 2 s; a load of 50 would need 2.5
    // s and still be going on at the next check. The amount itself is settled when the loading
    // ends.
    Lift().SetContainerAmount(BigIntegerWrapper(60));             // more arrives during the wait
    Seconds(1.1);
    // The trolley takes what fits when the loading ends: 50 of the 60.
    EXPECT_EQ(worker.GetState(), TradeWorker::State::GoShop);
    EXPECT_FALSE(Trade().lift_fountain->HasTransaction(0));
    EXPECT_EQ(worker.CargoAmount(), BigIntegerWrapper(50));
    EXPECT_EQ(Lift().ContainerAmount(), BigIntegerWrapper(10));
    // Back to the market in 1 s / b, then 50 out in 2.5 s.
    Seconds(1 / b + 1);
    EXPECT_EQ(worker.GetState(), TradeWorker::State::LoadOut);
    EXPECT_TRUE(Trade().sell_fountain->HasTransaction(0));
    EXPECT_TRUE(m_Wallet.credited.empty());
    Seconds(1.6);
    ASSERT_EQ(m_Wallet.credited.size(), 1u);
    EXPECT_EQ(m_Wallet.credited[0].first, BigIntegerWrapper(125));
    EXPECT_EQ(m_Wallet.credited[0].second, Island::Island1);
    EXPECT_EQ(Sales(), std::vector<BigIntegerWrapper>{BigIntegerWrapper(125)});
    EXPECT_FALSE(Trade().sell_fountain->HasTransaction(0));

    // The coin with the amount floats up and is back in the pool a second later.
    std::vector<EarnCoinPrefab*> coins = Trade().PoolEarn()->ActiveElements();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->label->GetText(), "125");
    EXPECT_EQ(coins[0]->icon->sprite, "coin_island1");  // the location's currency
    EXPECT_GE(coins[0]->GetGameObject()->localPosition.x, -250.0f);
    EXPECT_LE(coins[0]->GetGameObject()->localPosition.x, 0.0f);
    Seconds(1.05);
    EXPECT_TRUE(Trade().PoolEarn()->ActiveElements().empty());

    // Without a manager the worker waits at the market.
    EXPECT_TRUE(worker.IsIdle());
    EXPECT_FLOAT_EQ(worker.GetGameObject()->GetPosition().x, 0.0f);
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{});
}

// A load of zero takes no time at either end, so the trip lasts b + 1 / b. The event still fires,
// with 0, but no credit or coin follows.
TEST_F(TradeTest, AnEmptyLiftGivesAnEmptyTripAndASaleOfNothing) {
    Start();
    ListenSales();
    Trade().ActivateIdleWorkers();
    TradeWorker& worker = First();
    const double b = worker.CachedImagineBonus();
    Seconds(b + 0.05);
    // Nothing to load: the worker is on the way back at once, and ore arriving now stays.
    EXPECT_EQ(worker.GetState(), TradeWorker::State::GoShop);
    Lift().SetContainerAmount(BigIntegerWrapper(30));
    Seconds(1 / b);
    EXPECT_EQ(Sales(), std::vector<BigIntegerWrapper>{BigIntegerWrapper(0)});
    EXPECT_TRUE(m_Wallet.credited.empty());
    EXPECT_TRUE(Trade().PoolEarn()->ActiveElements().empty());
    EXPECT_EQ(Lift().ContainerAmount(), BigIntegerWrapper(30));
}

TEST_F(TradeTest, AnUpgradeAddsTheLevelsWorkersEachOnItsOwnLane) {
    m_Managers.placed.insert(LineKey::Trade());
    Start();
    ASSERT_EQ(Trade().Workers().size(), 1u);
    std::vector<std::pair<int, int>> upgraded;
    auto listen = Trade().OnUpgraded().Subscribe([&](int id, int level) { upgraded.emplace_back(id, level); });

    // The wallet cannot pay for five levels yet, so the purchase is reported as a shortage and the
    // worker count stays as it was.
    Trade().BuyUpgrade(5);
    EXPECT_EQ(m_Wallet.shortages, 1);
    EXPECT_EQ(Trade().Workers().size(), 1u);

    // Rows 1 to 5 cost 1500; level 5 has two more workers than level 0.
    m_Wallet.money = BigIntegerWrapper(1500);
    // Read after Start, so the first worker's look is not counted: two new workers, two more
    // looks.
    const int looksBefore = m_Cards.generated;
    Trade().BuyUpgrade(5);
    EXPECT_EQ(m_Wallet.charged, std::vector<BigIntegerWrapper>{BigIntegerWrapper(1500)});
    EXPECT_EQ(Trade().Level(), 5);
    EXPECT_EQ(upgraded, (std::vector<std::pair<int, int>>{{0, 5}}));
    EXPECT_EQ(m_Trade.button.level->GetText(), "6");
    std::vector<TradeWorker*> workers = Trade().Workers();
    ASSERT_EQ(workers.size(), 3u);
    EXPECT_EQ(m_Cards.generated, looksBefore + 2);
    EXPECT_EQ(Trade().LocalData()->line_data->characters_customization.size(), 3u);
    for (TradeWorker* worker : workers) EXPECT_EQ(worker->Level, 5);
    // The new ones start 0.01 s later, with the manager.
    EXPECT_TRUE(workers[2]->IsIdle());
    Frames(1);
    EXPECT_EQ(workers[2]->GetState(), TradeWorker::State::GoLift);
    // Measured between the first and the third worker, so this is the offset of two lanes, not of
    // one.
    const engine::Vector3 lane = workers[2]->A1() - workers[0]->A1();
    EXPECT_FLOAT_EQ(lane.y, 0.09f);
    EXPECT_FLOAT_EQ(lane.z, 0.4f);
    ASSERT_EQ(m_Analytics.sent.size(), 2u);
    EXPECT_EQ(m_Analytics.sent[0].parameters["Type"], "unload");
    EXPECT_EQ(m_Analytics.sent[1].name, "Elevator");
    // The level's new look step rebuilt the warehouse view.
    EXPECT_NE(Trade().ViewTrade(), nullptr);
}

// With no ore each round trip ends in a sale of zero, so counting sale events counts trips.
TEST_F(TradeTest, APlacedManagerKeepsTheWorkersSellingEvenOutOfView) {
    Start();
    ListenSales();
    Seconds(5);
    EXPECT_TRUE(Sales().empty());
    PlaceManager(LineKey::Lift());  // not the warehouse's
    Seconds(3);
    EXPECT_TRUE(Sales().empty());

    PlaceManager(LineKey::Trade());
    // An empty trip takes b + 1 / b: 2.0 to 2.13 s.
    Seconds(20);
    // The slowest trip, at b = 0.7, takes 0.7 + 1.43 = 2.13 s, so nine of them fit into 20 s.
    EXPECT_GE(Sales().size(), 9u);
    EXPECT_LE(Sales().size(), 10u);

    Trade().Invisible();
    EXPECT_FALSE(Trade().view_parent->ActiveSelf());
    EXPECT_FALSE(Trade().m_Canvas->ActiveSelf());
    EXPECT_FALSE(Trade().sell_fountain->GetGameObject()->ActiveSelf());
    const std::size_t hidden = Sales().size();
    Seconds(10);
    // Hiding switches off what is drawn while the trips go on: 10 / 2.13 leaves room for at least
    // four more sales.
    EXPECT_GE(Sales().size(), hidden + 4);
    Trade().Visible();
    EXPECT_TRUE(Trade().view_parent->ActiveSelf());
    EXPECT_TRUE(Trade().lift_fountain->GetGameObject()->ActiveSelf());
}

TEST_F(TradeTest, WorkersPushTheLocationsTrolleyAndShowTheirLoad) {
    // Made before Start, so that it exists when the workers are created, which this test expects
    // to have a character and a trolley.
    auto* characters = production_tests::Make<CharacterController>("Characters");
    characters->PreInit();
    Start();
    Lift().SetContainerAmount(BigIntegerWrapper(20));
    TradeWorker& worker = First();
    ASSERT_NE(worker.GetCharacter(), nullptr);
    Trolley* trolley = worker.Trolley();
    ASSERT_NE(trolley, nullptr);
    EXPECT_FALSE(trolley->goods->ActiveSelf());
    Trade().ActivateIdleWorkers();
    // The walk takes b and loading 20 units takes 20 / 20 = 1 s; the extra 0.1 s puts the worker
    // on its way back.
    Seconds(worker.CachedImagineBonus() + 1.1);
    EXPECT_EQ(worker.GetState(), TradeWorker::State::GoShop);
    EXPECT_TRUE(trolley->goods->ActiveSelf());
    EXPECT_EQ(trolley->_cargoLabel->_label->GetText(), "20");
    EXPECT_TRUE(trolley->EnableRotation);
}

TEST_F(TradeTest, PrestigeLeavesOneWorkerAtLevelZero) {
    Start();
    m_Wallet.money = BigIntegerWrapper(100000);
    Trade().BuyUpgrade(6);
    ASSERT_EQ(Trade().LocalData()->line_data->characters_customization.size(), 3u);
    Trade().ResetPrestige(kSecond);  // never visited
    Trade().ResetPrestige(kFirst);
    EXPECT_EQ(Trade().Level(), 0);
    EXPECT_EQ(Trade().LocalData()->line_data->characters_customization.size(), 1u);
    EXPECT_TRUE(m_Log.Contains("TradeReset"));
    // The reset is checked in the record first; entering the location again then shows that the
    // workers in the scene match it.
    SwitchTo(kFirst, Trade());
    EXPECT_EQ(Trade().Workers().size(), 1u);
}

TEST_F(TradeTest, TheSaveKeepsLevelsAndLooksAndARecordWithoutItsLineLoads) {
    Start();
    m_Wallet.money = BigIntegerWrapper(100000);
    Trade().BuyUpgrade(5);
    // Visiting the second location gives it a record too, so the save holds two; coming back makes
    // the first active again.
    SwitchTo(kSecond, Trade());
    SwitchTo(kFirst, Trade());

    std::unique_ptr<Data> save = Trade().GetSave();
    nlohmann::json fields;
    save->WriteFields(fields);
    auto stored = DataRecordRegistry::Create(save->RecordTypeName());
    ASSERT_NE(stored, nullptr);
    stored->ReadFields(nlohmann::json::from_cbor(nlohmann::json::to_cbor(fields)));
    TradeScene other = BuildTrade();
    Wire(other.trade);
    other.trade->Load(std::move(stored));
    other.trade->PreInit();
    other.trade->Initing();
    EXPECT_EQ(other.trade->Level(), 5);
    EXPECT_EQ(other.trade->Workers().size(), 3u);
    EXPECT_EQ(other.trade->GetGlobalData().Datas().size(), 2u);
    const auto& restored = other.trade->GetGlobalData().Datas()[0].line_data->characters_customization;
    const auto& kept = Trade().GetGlobalData().Datas()[0].line_data->characters_customization;
    ASSERT_EQ(restored.size(), kept.size());
    // Equal hair shows that the looks are read back and not drawn anew.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(restored[i].hair, kept[i].hair);

    // A null line_data must end up as a new line, at level 0 with one worker.
    auto broken = std::make_unique<GlobalData<TradeData>>();
    broken->ReadFields(nlohmann::json::parse(
        R"({"active_location": {"island": 0, "location": 0}, "datas": [{"location": {"island": 0, "location": 0}, "line_data": null}]})"));
    TradeScene repaired = BuildTrade();
    Wire(repaired.trade);
    repaired.trade->Load(std::move(broken));
    repaired.trade->PreInit();
    repaired.trade->Initing();
    EXPECT_EQ(repaired.trade->Level(), 0);
    EXPECT_EQ(repaired.trade->Workers().size(), 1u);
}

TEST_F(TradeTest, SalesFromElsewhereAreCreditedToTheirOwnIsland) {
    Start();
    m_Bonus.bonus[kOtherIsland] = 3;
    Trade().WorkerComplete(nullptr, kFirst);
    EXPECT_TRUE(m_Log.Contains("TradeController >> amount is null. At WorkerComplete"));
    Trade().WorkerComplete(BigIntegerWrapper(0), kOtherIsland);
    EXPECT_TRUE(m_Wallet.credited.empty());
    ListenSales();
    // 40 x 3 = 120 uses the bonus of the location passed in and credits that location's island,
    // although kFirst is the active one.
    Trade().WorkerComplete(BigIntegerWrapper(40), kOtherIsland);
    ASSERT_EQ(m_Wallet.credited.size(), 1u);
    EXPECT_EQ(m_Wallet.credited[0].first, BigIntegerWrapper(120));
    EXPECT_EQ(m_Wallet.credited[0].second, Island::Island2);
    EXPECT_TRUE(Sales().empty());  // neither coin nor event
    EXPECT_TRUE(Trade().PoolEarn()->ActiveElements().empty());
}

TEST_F(TradeTest, ProductivityOfALocationUsesThatLocationsOwnTable) {
    Start();
    SwitchTo(kSecond, Trade());
    SwitchTo(kFirst, Trade());
    // Without a manager the line counts as producing nothing.
    EXPECT_TRUE(Trade().GetProductivity(kFirst).IsZero());
    // The manager is looked up on each call, so placing it now is enough. The walking factor is
    // left out: 2.5 s to load, 2.5 s to unload and 1 s each way make 7 s, and 50 / 7 is compared
    // as 7.
    m_Managers.placed.insert(LineKey::Trade());
    // 1 worker x 50 / (50 / 20 x 2 + 10 / 10 x 2) = 7.1; the other location: 200 / (20 + 2) = 9.1.
    EXPECT_EQ(Trade().GetProductivity(kFirst), BigIntegerWrapper(7));
    EXPECT_EQ(Trade().GetProductivity(kSecond), BigIntegerWrapper(9));
}

TEST_F(TradeTest, TheLineContractAndTheViewConfigAnswerBadIdsWithNeutralValues) {
    Start();
    EXPECT_EQ(Trade().GetWorker(0), &First());
    // Id 0 is the trade's one line; for id 1 the answer is null, so a caller has to check it.
    EXPECT_EQ(Trade().GetWorker(1), nullptr);
    EXPECT_TRUE(m_Log.Contains("TradeController >>> wrong line if 1"));
    EXPECT_TRUE(Trade().GetValueAtLine(0).IsZero());
    EXPECT_EQ(Trade().GetMaxLevel(0), 19);
    EXPECT_EQ(m_Collector.trade->GetTrolleyMaterial(1), "iron");
    EXPECT_EQ(m_Collector.trade->GetTrolleyMaterial(7), "wood");
    EXPECT_TRUE(m_Log.Contains("TradeViewConfig >>> wrong material id 7"));
}

}  // namespace

namespace trade_price_bonus_tests {

using namespace line_tests;

class TradePriceTest : public LineTest {};

// The super managers' price bonus of one of the two single lines is that line's alone.
TEST_F(TradePriceTest, ASuperManagersPriceBonusActsOnTheLineItIsForOnly) {
    LiftScene lift = BuildLift();
    TradeScene trade = BuildTrade();
    Wire(lift.lift);
    lift.lift->Load(nullptr);
    lift.lift->PreInit();
    lift.lift->Initing();
    Wire(trade.trade);
    trade.trade->Load(nullptr);
    trade.trade->PreInit();
    trade.trade->Initing();
    Frames(1);
    // No level is bought after this, so a later difference from these two prices comes from the
    // bonus alone.
    const BigIntegerWrapper liftPrice = lift.lift->GetPriceForLevels(1), tradePrice = trade.trade->GetPriceForLevels(1);
    ASSERT_GT(tradePrice, BigIntegerWrapper(1));
    m_SuperManagers.lineBonuses = {{"UpgradeCost", LineKey::Lift(), 0.5f}};
    EXPECT_EQ(trade.trade->GetPriceForLevels(1), tradePrice);
    EXPECT_EQ(lift.lift->GetPriceForLevels(1), liftPrice * 0.5);
    // This replaces the whole list, so the lift's price must return to full without a reload.
    m_SuperManagers.lineBonuses = {{"UpgradeCost", LineKey::Trade(), 0.5f}};
    EXPECT_EQ(trade.trade->GetPriceForLevels(1), tradePrice * 0.5);
    EXPECT_EQ(lift.lift->GetPriceForLevels(1), liftPrice);
}

}  // namespace trade_price_bonus_tests
