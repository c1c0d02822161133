/*
 * Runs a whole shaft line in a small engine scene, with fakes for its neighbours and time moved by
 * hand through Seconds. The fixture registers the fakes as beans, builds the shaft and creates the
 * line's record. A test then sets the record and the fakes as it needs and calls Bind, which hands
 * them to the line. The line and the test share that record, so levels, looks and stored ore can
 * be checked on both sides. Covered are the miners' cycles, the container, prices and purchases,
 * the effects of managers, and the count of affordable levels that runs off the main thread.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../ShaftTestSupport.h"
#include "UiDriver.h"
#include "platform/engine/Clock.h"
#include "platform/ui/Camera.h"
#include "production/Characters/CharacterController.h"
#include "production/ILocationsViewSource.h"
#include "production/Interfaces/IUpgradeProductionWindow.h"
#include "production/UpgradeUtils.h"

namespace mine_line_tests_file {

using namespace shaft_tests;

class FakeLocationsView final : public ILocationsViewSource {
public:
    std::string GetCurrentSpriteCurrency() const override { return "coin_island1"; }
    std::shared_ptr<const ParalaxConfig> GetParalaxConfigAtLocation(const LocationKey&) override { return nullptr; }
};

// Keeps the key of each target instead of a reference, so the list stays valid whatever happens to
// the line.
class FakeUpgradeWindow final : public IUpgradeProductionWindow {
public:
    void Show(IUpgradable& target) override { shown.push_back(target.LineKey()); }
    std::vector<LineKey> shown;
};

// Levels 0-4 have 2 miners, 5-14 have 4, 15-19 have 6; each level costs 100 x its number.
// Walking speed 2, mining speed 5, cargo 10: a dig of 2 s and walks of 2 s (at factor 1).
std::shared_ptr<ProductionLineConfig> ShaftTable(int rows = 20) {
    // The columns are price, walking speed, mining speed, cargo and miners. Row i is the price of
    // reaching level i, so row 0 is free and the highest level is rows - 1.
    std::vector<std::array<double, 5>> table;
    for (int i = 0; i < rows; ++i) table.push_back({100.0 * i, 2, 5, 10, i < 5 ? 2.0 : i < 15 ? 4.0 : 6.0});
    return MakeTable(table);
}

class MineLineTest : public testing_support::EngineTest {
protected:
    // The beans come before the shaft is built, the order that a test which resets the engine
    // repeats. The line is not bound here, so a test can still change the record and the fakes
    // before Bind.
    void SetUp() override {
        EngineTest::SetUp();
        Provide();
        m_Shaft = BuildShaft();
        m_Data = std::make_shared<ProductionLineData>();
    }
    // May be called again after an engine reset: clearing first gives up the old registrations
    // before the same fakes are registered anew. The locations view and the work processor are
    // left out; tests that need them provide them on their own.
    void Provide() {
        m_Provided.clear();
        m_Provided.push_back(Hollin::Beans::Provide<ISoftCurrencyController>(&m_Wallet));
        m_Provided.push_back(Hollin::Beans::Provide<IManagerController>(&m_Managers));
        m_Provided.push_back(Hollin::Beans::Provide<IPassiveBoostController>(&m_Passive));
        m_Provided.push_back(Hollin::Beans::Provide<ICardsController>(&m_Cards));
        m_Provided.push_back(Hollin::Beans::Provide<IPrestigeController>(&m_Prestige));
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        m_Provided.push_back(Hollin::Beans::Provide<IUpgradeProductionWindow>(&m_Window));
    }
    // Can be called more than once on the same line, with another table or record. The line then
    // takes its level, looks and miners from the new arguments, which several tests use to run a
    // list of cases.
    void Bind(std::shared_ptr<ProductionLineConfig> table = ShaftTable()) {
        m_Shaft.line->SetMine(MakeGroup(std::move(table)), m_Data, nullptr, &m_Balance, nullptr, &m_Equipment, &m_SuperManagers,
                              &m_Achievements, {&m_Passive, &m_Cards, &m_Prestige, nullptr});
    }
    // Puts the manager on Mine(0), the key of a record whose id was not changed. The tests call it
    // before Bind.
    void PlaceManager() { m_Managers.placed.insert(LineKey::Mine(0)); }
    MineLine& Line() { return *m_Shaft.line; }

    FakeWallet m_Wallet;
    FakeManagers m_Managers;
    FakePassiveBoosts m_Passive;
    FakeCards m_Cards;
    FakePrestige m_Prestige;
    FakeAnalytics m_Analytics;
    FakeUpgradeWindow m_Window;
    FakeBalance m_Balance;
    FakeEquipment m_Equipment;
    FakeSuperManagers m_SuperManagers;
    FakeAchievements m_Achievements;
    // Declared after the fakes, so it is destroyed before them and no bean still points at a fake
    // that is gone.
    std::vector<engine::Subscription> m_Provided;
    ShaftScene m_Shaft;
    // Written by both sides: the line corrects the level and fills in the looks, and tests replace
    // or edit it between calls of Bind.
    std::shared_ptr<ProductionLineData> m_Data;
};

TEST_F(MineLineTest, ANewShaftGetsItsFirstMinerAndItsLabels) {
    FakeLocationsView locations;
    // The registration lasts as long as this variable, so it has to be in place before Bind sets
    // the currency icon.
    auto provided = Hollin::Beans::Provide<ILocationsViewSource>(&locations);
    Bind(MakeTable({{0, 2, 5, 10, 1}, {10, 2, 5, 10, 1}}));
    ASSERT_EQ(m_Data->characters_customization.size(), 1u);
    EXPECT_EQ(m_Data->characters_customization[0].hair, 1);  // drawn for the group's card
    EXPECT_EQ(Line().Workers().size(), 1u);
    // Ids and levels count from 0 but are shown from 1, so shaft 0 at level 0 reads "1" on both
    // labels.
    EXPECT_EQ(m_Shaft.line->id_label->GetText(), "1");
    EXPECT_EQ(m_Shaft.levelLabel->GetText(), "1");
    EXPECT_EQ(m_Shaft.line->container_view->CurrencyIcon->sprite, "coin_island1");
    // Progress is shown by a lone miner. With four of them, as in the next test, no miner shows
    // it.
    EXPECT_TRUE(Line().Workers()[0]->ShowProgress);
    EXPECT_EQ(Line().LineKey(), LineKey::Mine(0));
    ASSERT_NE(Line().ViewMine(), nullptr);
    EXPECT_FALSE(Line().ViewMine()->Goods()->ActiveSelf());  // nothing in the container yet
    EXPECT_EQ(Line().ViewMine()->m_MeshRenderer->sprite, "ground_gold");
    // The miners walk to the view config's stop position.
    EXPECT_FLOAT_EQ(m_Shaft.line->b->localPosition.x, 10.0f);
}

TEST_F(MineLineTest, SetUpRepairsTheLevelAndMatchesTheLooksToTheTable) {
    m_Data->level = 12;
    Bind(ShaftTable(10));
    // A table of 10 rows ends at level 9, so a stored level of 12 is lowered to 9 in the record
    // itself.
    EXPECT_EQ(m_Data->level, 9);

    m_Data->level = 6;
    // One stored look for a level with four miners: Bind has to fill the list up to 4, and all of
    // them must match the card's sex.
    m_Data->characters_customization.assign(1, CharacterData());
    m_Cards.sex = Sex::Female;
    Bind();
    ASSERT_EQ(m_Data->characters_customization.size(), 4u);
    EXPECT_EQ(Line().Workers().size(), 4u);
    for (const auto& look : m_Data->characters_customization) EXPECT_EQ(look.sex, Sex::Female);
    for (MineWorker* miner : Line().Workers()) EXPECT_FALSE(miner->ShowProgress);

    // A negative level is raised to 0. The miners drop from 4 to the 2 of that row, so binding
    // again replaces the old miners instead of adding to them.
    m_Data->level = -3;
    Bind();
    EXPECT_EQ(m_Data->level, 0);
    EXPECT_EQ(Line().Workers().size(), 2u);
}

TEST_F(MineLineTest, MinersWearTheFiguresOfTheActiveCard) {
    auto* characters = engine::GameObject::Create("Characters")->AddComponent<CharacterController>();
    // The controller is ready before Bind, because the miners get their figures while the line is
    // set up.
    characters->PreInit();
    m_Data->level = 6;
    Bind();
    ASSERT_EQ(Line().Workers().size(), 4u);
    for (MineWorker* miner : Line().Workers()) {
        ASSERT_NE(miner->GetCharacter(), nullptr);
        EXPECT_EQ(miner->GetCharacter()->GetGameObject()->GetParent(), miner->GetGameObject());
    }

    // Swapping the card changes the looks and figures of the miners at work, but neither their
    // number nor the length of the looks list.
    Line().SwapCard(CharacterKey{ProductionGroup::Mine, 1, Sex::Female});
    EXPECT_EQ(Line().Workers().size(), 4u);
    ASSERT_EQ(m_Data->characters_customization.size(), 4u);
    for (const auto& look : m_Data->characters_customization) EXPECT_EQ(look.sex, Sex::Female);
    for (MineWorker* miner : Line().Workers()) EXPECT_NE(miner->GetCharacter(), nullptr);
}

TEST_F(MineLineTest, APlacedManagerKeepsTheContainerFillingAtTheMinersRate) {
    PlaceManager();
    Bind();
    std::vector<float> factors;
    // Each miner has a speed factor of its own, read here so that the expected ore can be worked
    // out miner by miner.
    for (MineWorker* miner : Line().Workers()) factors.push_back(miner->CachedImagineBonus());
    // Given in seconds, 300 in all, as Seconds takes it.
    const double minutes = 5 * 60;
    Seconds(minutes, 0.25);
    // Each miner: walks of 2 s / f there and back and a dig of 2 s per 10 ore, from 0.05 s on.
    double expected = 0;
    // At a factor of 1 a cycle is 2 x 2 / 1 + 2 = 6 s, so 299.95 s hold 49 full cycles and 490
    // ore. The floor drops the cycle still under way, since ore arrives only when one is finished.
    for (float f : factors) expected += std::floor((minutes - 0.05) / (2 * 2.0 / f + 2.0)) * 10;
    const double got = Line().ContainerAmount().Value().get_d();
    // Allows one load of 10 per miner, for a cycle that ends just before or after the last frame.
    EXPECT_NEAR(got, expected, 10.0 * factors.size());
    // The formula of the line (speed spread left out): 2 x 10 / (10 / 5 + 4 / 2 x 2) per second.
    EXPECT_EQ(Line().ParametresUnit()->GetTotalProductivity(0, Line().GetDistanceWalk(), Line().LineKey(), 1, 2),
              BigIntegerWrapper(3));
    // The formula gives 20 ore per 6 s, about 3.33 per second, where the big integer above holds
    // 3. The wide margin covers the miners' different factors and the unfinished cycles.
    EXPECT_NEAR(got / minutes, 20.0 / 6.0, 20.0 / 6.0 * 0.35);
}

TEST_F(MineLineTest, AnHourInLongFramesGivesTheSameOreAsAtSixtyFrames) {
    // Each run starts from a fresh engine, clock, shaft and record. The beans are provided again
    // after the reset and before the shaft is built, as in SetUp.
    auto runHour = [this](double dt) {
        engine::Engine::Get().Reset(std::make_shared<engine::ManualClock>());
        Provide();
        m_Shaft = BuildShaft();
        m_Data = std::make_shared<ProductionLineData>();
        m_Data->level = 6;
        PlaceManager();
        Bind();
        int cycles = 0;
        auto counted = Line().OnCycleComplete.Subscribe([&](MineLine&) { ++cycles; });
        Seconds(3600, dt);
        return std::make_pair(Line().ContainerAmount().ToString(), cycles);
    };
    const auto smooth = runHour(1.0 / 60.0);
    // A cycle takes about 6 s, so one 30 s frame spans several. The line has to work through all
    // of them and carry the remainder over, or it would lose ore in long frames.
    const auto coarse = runHour(30.0);
    // At a factor of 1 a miner does 3600 / 6 = 600 cycles in the hour, about 2400 for four. The
    // bound makes sure that the equality below does not compare two idle shafts.
    EXPECT_GT(smooth.second, 1000);
    EXPECT_EQ(coarse, smooth);
}

TEST_F(MineLineTest, WithoutAManagerTheMinersStopAfterOneCycleUntilTapped) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->AddComponent<ui::Camera>()->orthographicSize = 10;
    Bind();
    // No tap and no manager: the miners do not even start their first cycle.
    Seconds(10);
    EXPECT_TRUE(Line().ContainerAmount().IsZero());
    for (MineWorker* miner : Line().Workers()) EXPECT_TRUE(miner->IsIdle());

    ASSERT_TRUE(testing_support::UiDriver::Click(m_Shaft.catcher));
    Seconds(20);
    // 20 s would be enough for three cycles of 6 s, or 60 ore. The two miners bring 10 each and
    // stop, so the container holds 20.
    EXPECT_EQ(Line().ContainerAmount(), BigIntegerWrapper(20));
    for (MineWorker* miner : Line().Workers()) EXPECT_TRUE(miner->IsIdle());
    Seconds(20);
    EXPECT_EQ(Line().ContainerAmount(), BigIntegerWrapper(20));

    ASSERT_TRUE(testing_support::UiDriver::Click(m_Shaft.catcher));
    Seconds(20);
    EXPECT_EQ(Line().ContainerAmount(), BigIntegerWrapper(40));
}

TEST_F(MineLineTest, ACycleAddsWhatStaysWithTheLineTimesTheSuperManagerBonuses) {
    FakeWorkComplete processor;
    auto provided = Hollin::Beans::Provide<IWorkCompleteProcessor>(&processor);
    // A single miner with a cargo of 100 digs for 100 / 5 = 20 s and walks for about 4 s, so the
    // 40 s below hold its one cycle.
    Bind(MakeTable({{0, 2, 5, 100, 1}}));
    m_SuperManagers.bonuses["PiggyBank"] = 1.5f;
    Line().ActivateIdleWorkers();
    Seconds(40);
    // The load of 100 times the bonus of 1.5, with the processor keeping the whole load.
    EXPECT_EQ(Line().ContainerAmount(), BigIntegerWrapper(150));

    // A teleport boost of 0.4 sells 40 at once: 60 stay with the line.
    m_SuperManagers.bonuses.clear();
    processor.keep = 0.6;
    // Empties the container, so the second amount is that of the second cycle alone.
    Line().SetContainerAmount(BigIntegerWrapper());
    Line().ActivateIdleWorkers();
    Seconds(40);
    EXPECT_EQ(Line().ContainerAmount(), BigIntegerWrapper(60));
    // One call for each finished cycle, two in the whole test.
    EXPECT_EQ(processor.calls, 2);
}

// The bank's and the teleport's bonuses of another shaft leave this shaft's cycle alone.
TEST_F(MineLineTest, ACyclesSuperManagerBonusesAreThoseOfItsOwnShaft) {
    // The shaft under test is Mine(2). Bonuses on Mine(0) leave the load at 100, while its own
    // give 100 x 1.5 x 0.5 = 75.
    for (auto [bonusOn, stays] : {std::pair{LineKey::Mine(0), 100}, std::pair{LineKey::Mine(2), 75}}) {
        SCOPED_TRACE(bonusOn.ToString());
        m_Data = std::make_shared<ProductionLineData>();
        // The line key follows from the record's id, so the id must be set before Bind.
        m_Data->id = 2;
        Bind(MakeTable({{0, 2, 5, 100, 1}}));
        m_SuperManagers.lineBonuses = {{"PiggyBank", bonusOn, 1.5f}, {"TeleportToTradeClownNimble", bonusOn, 0.5f}};
        Line().ActivateIdleWorkers();
        Seconds(40);
        EXPECT_EQ(Line().ContainerAmount(), BigIntegerWrapper(stays));
        m_SuperManagers.lineBonuses.clear();
    }
}

TEST_F(MineLineTest, TheContainerHandsOutWhatItHolds) {
    Bind();
    std::vector<std::string> reported;
    auto listen = Line().OnResourcesChanged().Subscribe([&](const MineLine::ReadOnlyAmount& a) { reported.push_back(a.ToString()); });
    Line().SetContainerAmount(BigIntegerWrapper(100));
    EXPECT_TRUE(Line().ViewMine()->Goods()->ActiveSelf());
    EXPECT_EQ(m_Shaft.amountLabel->GetText(), "100");
    // A request only tells how much could be taken, at most what is there: 150 asked of 100 gives
    // 100 and leaves the container as it was.
    EXPECT_EQ(Line().RequestResources(BigIntegerWrapper(150)), BigIntegerWrapper(100));
    EXPECT_EQ(Line().ContainerAmount(), BigIntegerWrapper(100));
    EXPECT_EQ(Line().LoadOutResources(BigIntegerWrapper(30)), BigIntegerWrapper(30));
    // After the first 30 there are 70 left, so asking for 150 gives those 70 and empties the
    // container.
    EXPECT_EQ(Line().LoadOutResources(BigIntegerWrapper(150)), BigIntegerWrapper(70));
    EXPECT_TRUE(Line().ContainerAmount().IsZero());
    EXPECT_TRUE(m_Data->ContainerAmount().IsZero());
    EXPECT_FALSE(Line().ViewMine()->Goods()->ActiveSelf());
    // One report for the filling and one for each load taken out. The request reports nothing, as
    // it changes nothing.
    EXPECT_EQ(reported, (std::vector<std::string>{"100", "70", "0"}));
}

TEST_F(MineLineTest, AnUpgradeChargesTheShownPriceAndAddsMinersAtMilestones) {
    // One level below the milestone at 5, so this purchase crosses it and goes from the row with 2
    // miners to one with 4.
    m_Data->level = 4;
    m_Prestige.level = 3;
    m_Wallet.money = BigIntegerWrapper(1000000);
    Bind();
    ASSERT_EQ(Line().Workers().size(), 2u);
    std::vector<std::pair<int, int>> upgraded;
    std::vector<int> bought;
    auto a = Line().OnUpgraded().Subscribe([&](int id, int level) { upgraded.emplace_back(id, level); });
    auto b = Line().OnUpgrade.Subscribe([&](int levels) { bought.push_back(levels); });
    // Kept only to compare addresses later. It must not be read after the purchase, when the view
    // has been replaced.
    engine::GameObject* viewBefore = Line().ViewMine()->GetGameObject();

    // Read before buying, as the wallet must be charged exactly this sum. The levels bought are 5
    // to 14, so it is 100 x 95 = 9500.
    const BigIntegerWrapper shown = Line().GetPriceForLevels(10);
    EXPECT_EQ(shown, BigIntegerWrapper(100 * (5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14)));
    Line().BuyUpgrade(10);

    EXPECT_EQ(m_Data->level, 14);
    ASSERT_EQ(m_Wallet.charged.size(), 1u);
    EXPECT_EQ(m_Wallet.charged[0], shown);
    EXPECT_EQ(Line().Workers().size(), 4u);
    EXPECT_EQ(m_Data->characters_customization.size(), 4u);
    for (MineWorker* miner : Line().Workers()) EXPECT_EQ(miner->Level, 14);
    EXPECT_EQ(m_Log.Count("MineLine >>> adding workers 2"), 1);
    EXPECT_EQ(m_Log.Count("MineLine >>> Upgrade bought, levels 10"), 1);
    // Ten levels bought at once are reported once, with the shaft's id and the level reached,
    // while OnUpgrade passes the number of levels.
    EXPECT_EQ(upgraded, (std::vector<std::pair<int, int>>{{0, 14}}));
    EXPECT_EQ(bought, std::vector<int>{10});
    EXPECT_EQ(m_Shaft.levelLabel->GetText(), "15");
    // Level 5 changes the look: the view is made again.
    EXPECT_NE(Line().ViewMine()->GetGameObject(), viewBefore);

    ASSERT_EQ(m_Analytics.sent.size(), 1u);
    EXPECT_EQ(m_Analytics.sent[0].name, "Shaft0");
    EXPECT_EQ(m_Analytics.sent[0].parameters,
              nlohmann::json({{"MineID", 0}, {"PrestigeNumber", 3}, {"Level", 14}, {"UnlockPerCash", false}, {"UpgradeMultiply", 10}}));
    EXPECT_EQ(m_Analytics.sent[0].type, services::AnalyticType::ProductAnalytics);
}

TEST_F(MineLineTest, PricesOfOneTenAndFiftyLevelsCarryTheLinesFactors) {
    // 60 rows, so that 50 levels from level 0 still lie within the table.
    Bind(ShaftTable(60));
    const auto& table = *Line().Configs()->ParamsConfig();
    for (int levels : {1, 10, 50}) EXPECT_EQ(Line().GetPriceForLevels(levels), UpgradeUtils::GetPriceForLevels(table, 0, levels, 1.0));

    // An effect of 20 on the price means 20 percent off, a factor of 0.8. It goes into the table's
    // sum, while the other three factors multiply the result. Ten levels cost 5500 at first, then
    // 4400, 2200, 4400 and at last 6600.
    const ProductionEffect cheaper(EffectSource::Manager, ProdParamType::UpgradeCost, EffectInfluence::Small, 20);
    Line().SetManagerEffect(&cheaper, Line().LineKey());
    m_Passive.boosts[PassiveBoostType::ReducedCostUpgradeShaft] = 0.5f;
    m_Balance.cost = 2;
    m_SuperManagers.bonuses["UpgradeCost"] = 1.5f;
    // 0.8 x 0.5 x 2 x 1.5 = 1.2
    for (int levels : {1, 10, 50})
        EXPECT_EQ(Line().GetPriceForLevels(levels), UpgradeUtils::GetPriceForLevels(table, 0, levels, 0.8) * 0.5 * 2.0 * 1.5)
            << levels;
    // The boost is taken off 1: 0.5 leaves half the price, while 1.5 would leave -0.5. The price
    // stops at zero instead of turning negative.
    m_Passive.boosts[PassiveBoostType::ReducedCostUpgradeShaft] = 1.5f;
    EXPECT_TRUE(Line().GetPriceForLevels(10).IsZero());
}

TEST_F(MineLineTest, APurchaseTheWalletCannotPayChangesNothing) {
    m_Data->level = 4;
    // Ten levels from level 4 cost 9500, far above this balance. The wallet notes one shortage,
    // and level, miners, events and analytics stay untouched.
    m_Wallet.money = BigIntegerWrapper(100);
    Bind();
    int events = 0;
    auto a = Line().OnUpgraded().Subscribe([&](int, int) { ++events; });
    auto b = Line().OnUpgradeMine.Subscribe([&](int, int) { ++events; });
    Line().BuyUpgrade(10);
    EXPECT_EQ(m_Data->level, 4);
    EXPECT_EQ(Line().Workers().size(), 2u);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(m_Wallet.shortages, 1);
    EXPECT_TRUE(m_Wallet.charged.empty());
    EXPECT_TRUE(m_Analytics.sent.empty());

    // Levels past the table's end are not sold either.
    m_Wallet.money = BigIntegerWrapper(100000000);
    // Level 19 is the last of the 20 rows. Money is no obstacle here, so only the end of the table
    // can refuse the purchase.
    m_Data->level = 19;
    Line().BuyUpgrade(5);
    EXPECT_EQ(m_Data->level, 19);
    EXPECT_TRUE(m_Wallet.charged.empty());
}

TEST_F(MineLineTest, ManagerEffectsAddAndTakeAwayMiners) {
    m_Data->level = 6;
    Bind();
    ASSERT_EQ(Line().Workers().size(), 4u);
    // Fills the shaft to the largest number of miners in its table, 6, and doubles the mining
    // speed from 5 to 10. Removing it must undo both and also cut the looks back to 4, as the
    // record is what gets stored.
    const ProductionEffect full(EffectSource::Manager, ProdParamType::MaxWorkersAndSpeedWork, EffectInfluence::Big, 2);
    Line().SetManagerEffect(&full, Line().LineKey());
    EXPECT_EQ(Line().Workers().size(), 6u);
    EXPECT_DOUBLE_EQ(Line().ParametresUnit()->GetParamValue(ProdParamType::RssPerSec, 6, Line().LineKey()), 10.0);
    Line().RemoveManagerEffect(&full, Line().LineKey());
    EXPECT_EQ(Line().Workers().size(), 4u);
    EXPECT_EQ(m_Data->characters_customization.size(), 4u);
    EXPECT_DOUBLE_EQ(Line().ParametresUnit()->GetParamValue(ProdParamType::RssPerSec, 6, Line().LineKey()), 5.0);

    // A null effect is logged and otherwise ignored.
    Line().SetManagerEffect(nullptr, Line().LineKey());
    EXPECT_TRUE(m_Log.Contains("effect == null"));
}

// A shaft at level 6 has 4 miners (6 at most in its table). Only an effect that fills the
// shaft, or a super manager's bonus to the workers, adds miners; only a price effect tells the
// upgrade button that the prices changed.
TEST_F(MineLineTest, EachKindOfManagerEffectChangesWhatItIsForAndLeavesTheRestAlone) {
    struct Case {
        const char* name;
        ProdParamType type;
        float workersBonus;  // the super managers' "WorkersCount"
        std::size_t miners;
        int priceChanges;
    };
    const Case cases[] = {
        {"mining speed", ProdParamType::RssPerSec, 1, 4, 0},
        {"walking", ProdParamType::MoveTime, 1, 4, 0},
        {"cargo", ProdParamType::CargoAmount, 1, 4, 0},
        {"price", ProdParamType::UpgradeCost, 1, 4, 1},
        {"full shaft", ProdParamType::MaxWorkersAndSpeedWork, 1, 6, 0},
        // 6 / 4 - 1 + 4 = 4.5 miners: one more.
        {"mining speed with a workers bonus", ProdParamType::RssPerSec, 6, 5, 0},
    };
    for (const Case& c : cases) {
        m_Data = std::make_shared<ProductionLineData>();
        m_Data->level = 6;
        m_SuperManagers.bonuses = {{"WorkersCount", c.workersBonus}};
        Bind();
        // The bonus to the workers is already set here, yet Bind gives the level's own 4 miners.
        // The bonus counts only once an effect is set.
        ASSERT_EQ(Line().Workers().size(), 4u) << c.name;
        int priceChanges = 0;
        auto listen = Line().OnUpgradePriceChanged().Subscribe([&] { ++priceChanges; });
        const ProductionEffect effect(EffectSource::Manager, c.type, EffectInfluence::Small, 20);
        Line().SetManagerEffect(&effect, Line().LineKey());
        EXPECT_EQ(Line().Workers().size(), c.miners) << c.name;
        EXPECT_EQ(priceChanges, c.priceChanges) << c.name;
        // Must come before the removal: the miners are counted again when the effect goes, and a
        // bonus still in force would keep the fifth.
        m_SuperManagers.bonuses.clear();  // the bonus ends with the effect
        Line().RemoveManagerEffect(&effect, Line().LineKey());
        EXPECT_EQ(Line().Workers().size(), 4u) << c.name;
        // The end of a price effect changes the prices again, so the button is told twice in all.
        // For the other kinds it is 2 x 0.
        EXPECT_EQ(priceChanges, 2 * c.priceChanges) << c.name;
    }
}

// A super manager's bonus on another shaft leaves this one's price and miners alone.
TEST_F(MineLineTest, ASuperManagersPriceAndWorkersBonusesActOnTheirOwnShaftOnly) {
    struct Case {
        LineKey bonusOn;
        double priceFactor;
        std::size_t miners;
    };
    // Bonuses on Mine(0) must change nothing. On Mine(2) the price is halved, and 6 / 4 - 1 + 4 =
    // 4.5 miners become 5.
    for (const Case& c : {Case{LineKey::Mine(0), 1.0, 4}, Case{LineKey::Mine(2), 0.5, 5}}) {
        SCOPED_TRACE(c.bonusOn.ToString());
        m_Data = std::make_shared<ProductionLineData>();
        m_Data->id = 2;
        m_Data->level = 6;
        m_SuperManagers.lineBonuses.clear();
        Bind();
        ASSERT_EQ(Line().LineKey(), LineKey::Mine(2));
        // Taken before the bonuses are set, as the base that the factor is applied to.
        const BigIntegerWrapper price = Line().GetPriceForLevels(1);
        m_SuperManagers.lineBonuses = {{"UpgradeCost", c.bonusOn, 0.5f}, {"WorkersCount", c.bonusOn, 6.0f}};
        EXPECT_EQ(Line().GetPriceForLevels(1), price * c.priceFactor);
        const ProductionEffect effect(EffectSource::Manager, ProdParamType::RssPerSec, EffectInfluence::Small, 20);
        Line().SetManagerEffect(&effect, Line().LineKey());
        EXPECT_EQ(Line().Workers().size(), c.miners);
        m_SuperManagers.lineBonuses.clear();
        Line().RemoveManagerEffect(&effect, Line().LineKey());
    }
}

TEST_F(MineLineTest, AShaftWithoutMinersNeverAddsMinersWithoutEnd) {
    // A broken row without workers, and a super manager asking for more workers.
    Bind(MakeTable({{0, 2, 5, 10, 0}, {10, 2, 5, 10, 3}}));
    ASSERT_TRUE(Line().Workers().empty());
    m_SuperManagers.bonuses["WorkersCount"] = 2;
    const ProductionEffect effect(EffectSource::Manager, ProdParamType::CargoAmount, EffectInfluence::Big, 2);
    Line().SetManagerEffect(&effect, Line().LineKey());
    // Scaled from the level's own count (0 x 2): still none.
    EXPECT_TRUE(Line().Workers().empty());

    // This kind takes the largest count in the table, the 3 of the second row, instead of scaling
    // the level's own. That is why it can bring miners to a shaft that has none.
    const ProductionEffect full(EffectSource::Card, ProdParamType::MaxWorkersAndSpeedWork, EffectInfluence::Big, 1);
    Line().SetManagerEffect(&full, Line().LineKey());
    EXPECT_EQ(Line().Workers().size(), 3u);
}

TEST_F(MineLineTest, AffordableLevelsAreCountedOffTheMainThreadAndOnlyTheLatestCounts) {
    m_Wallet.money = BigIntegerWrapper(1000);  // levels 1..4 cost 100+200+300+400
    Bind();
    // The count made during Bind is already in place. The four levels cost exactly the 1000 at
    // hand, so a balance equal to the price is enough.
    EXPECT_EQ(Line().LevelsToUpgrade(), 4);
    EXPECT_EQ(m_Shaft.button->GetGameObject()->GetComponent<LineUpgradeButton>()->ActiveArrows, 1);

    std::vector<int> changes;
    auto listen = Line().OnMaxLevelsToUpgradeChanged().Subscribe([&](int count) { changes.push_back(count); });
    m_Wallet.money = BigIntegerWrapper(100000);  // every level
    auto first = Line().RecalculateMaxLevelsToUpgrade();
    m_Wallet.money = BigIntegerWrapper(1500);  // 5 levels
    // Replaces the count just started for 100000. Both are run to their end below, but only the
    // answer for 1500, which is 100 + 200 + 300 + 400 + 500, may be kept and reported.
    auto second = Line().RecalculateMaxLevelsToUpgrade();
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(changes, std::vector<int>{5});
    EXPECT_EQ(Line().LevelsToUpgrade(), 5);

    m_Wallet.money = BigIntegerWrapper(10000000);
    auto many = Line().RecalculateMaxLevelsToUpgrade();
    RunUntilDone(many);
    // With money for more, the count stops at level 19, the end of the table.
    EXPECT_EQ(Line().LevelsToUpgrade(), 19);
    EXPECT_EQ(m_Shaft.button->GetGameObject()->GetComponent<LineUpgradeButton>()->ActiveArrows, 2);
    EXPECT_EQ(m_Shaft.arrows[1]->ActiveSelf(), true);
    EXPECT_EQ(m_Shaft.arrows[2]->ActiveSelf(), false);

    // A hidden shaft counts nothing.
    Line().Hide();
    m_Wallet.money = BigIntegerWrapper(0);
    auto hidden = Line().RecalculateMaxLevelsToUpgrade();
    EXPECT_TRUE(hidden.IsCompleted());
    // The balance is now 0, but the hidden shaft keeps its last count and its request is finished
    // at once.
    EXPECT_EQ(Line().LevelsToUpgrade(), 19);
}

// A balance the last count still holds for is answered at once, also while a count for
// another balance is on its way (which then no longer counts), and again after it.
TEST_F(MineLineTest, ABalanceTheLastCountHoldsForIsAnsweredAtOnceWhileAnotherIsCounted) {
    m_Wallet.money = BigIntegerWrapper(1000);
    Bind();
    RunUntilDone(Line().RecalculateMaxLevelsToUpgrade());
    ASSERT_EQ(Line().LevelsToUpgrade(), 4);
    m_Wallet.money = BigIntegerWrapper(100000);
    auto far = Line().RecalculateMaxLevelsToUpgrade();
    // The rest only proves something if this count is still under way when the next request comes.
    ASSERT_FALSE(far.IsCompleted());
    // Four levels cost 1000 and five cost 1500, so the last count holds for any balance from 1000
    // up to just below 1500.
    m_Wallet.money = BigIntegerWrapper(1200);  // still 4 levels
    EXPECT_TRUE(Line().RecalculateMaxLevelsToUpgrade().IsCompleted());
    EXPECT_TRUE(Line().LastRecalculation().IsCompleted());
    // The overtaken count still runs to its end. Its answer for 100000 must not replace the 4.
    RunUntilDone(far);
    RunUntilDone(Line().LastRecalculation());
    EXPECT_EQ(Line().LevelsToUpgrade(), 4);
    m_Wallet.money = BigIntegerWrapper(1100);
    EXPECT_TRUE(Line().RecalculateMaxLevelsToUpgrade().IsCompleted());
    EXPECT_EQ(Line().LevelsToUpgrade(), 4);
}

TEST_F(MineLineTest, ALevelBoughtWhileCountingIsCountedAgain) {
    m_Wallet.money = BigIntegerWrapper(1000);
    Bind();
    auto counting = Line().RecalculateMaxLevelsToUpgrade();
    Line().BuyUpgradeCheart(3);  // no new request: the count in flight is for level 0
    RunUntilDone(counting);
    // The count for the new level is a task of its own, so waiting for the first one is not
    // enough.
    RunUntilDone(Line().LastRecalculation());
    // From level 3: 400 + 500 = 900 fits, 1500 does not.
    EXPECT_EQ(Line().LevelsToUpgrade(), 2);
}

TEST_F(MineLineTest, TheUpgradeButtonOpensTheWindowForThisShaft) {
    Bind();
    // Invokes the button's own event, without a pointer or camera, and the window bean must
    // receive this line as its target.
    m_Shaft.button->onClick.Invoke();
    EXPECT_EQ(m_Window.shown, std::vector<LineKey>{LineKey::Mine(0)});
}

}  // namespace
