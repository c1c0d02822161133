/*
 * Runs a ResearchController against real hard and soft currency controllers, while fakes stand in
 * for the screens, the player's location and analytics. Most tests build a small research tree in
 * memory, start a lab on it, add points, buy or reset researches, and read back the balances, the
 * bonuses and the calls the fake screens recorded. Further cases take the lab through a stored
 * record, an old record layout or a replaced config, and a few check the config classes with no
 * lab at all. The config has to be final before the lab is started, and a second lab is started
 * after the first has been destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "../ProgressionTestSupport.h"
#include "FakeBeans.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "platform/engine/Object.h"
#include "production/Views/AssetJson.h"
#include "production/WorkerDataCalculator.h"
#include "production/Views/ViewAssets.h"
#include "progression/Research/IResearchScreens.h"
#include "progression/Research/ResearchController.h"
#include "progression/Research/ResearchRewards.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace research_controller_tests_file {

using namespace progression_tests;
using Utility::Datas::BigIntegerWrapper;

// Prices and values are indexed by step: prices[0] opens the research and prices[n + 1] pays for
// leaving level n, while values[n] is the percentage in force at level n. The icon price name is
// derived from the island, so Island1 gives points_Island1, which differs from the points_1 icon
// of the tree.
std::shared_ptr<ResearchIslandConfig> Research(int id, Island island, ResearchType type, std::vector<int> prices, std::vector<float> values,
                                               std::vector<Island> improved = {}) {
    auto config = std::make_shared<ResearchIslandConfig>();
    config->id = id;
    config->continent = island;
    config->type = type;
    config->prices = std::move(prices);
    config->values = std::move(values);
    config->islandImproved = std::move(improved);
    config->iconPrice = "points_" + ToString(island);
    return config;
}

// Turns each popup into a short string that tests compare as a list, so both the order and the
// number of popups are checked. Side-button traffic goes to a list of its own, which lets a test
// require that no window opened while the button was being shown.
class FakeScreens final : public IResearchScreens {
public:
    // Each refresh replaces the previous list, so a test sees the board as of the latest refresh.
    void SetDescriptions(const std::vector<ResearchDescription>& list) override { descriptions = list; }
    void ShowResearchWindow() override { calls.push_back("window"); }
    engine::Event<>& OnBeginShow() override { return beginShow; }
    // The third value is the shortfall, not the price. With 4 points against a price of 5 the
    // recorded text ends in 1.
    void ShowNotEnoughPoints(const std::string& icon, Island island, int missing, const std::string&) override {
        calls.push_back("not enough " + icon + " " + ToString(island) + " " + std::to_string(missing));
    }
    void ShowOpenResearch(const ResearchDescription& desc, engine::Vector3) override { calls.push_back("opened " + std::to_string(desc.Config.id)); }
    void ShowResetWindow(int all, const std::vector<ResearchDataIsland>&) override { calls.push_back("reset window " + std::to_string(all)); }
    void ShowResetNotice() override { calls.push_back("reset notice"); }
    void ShowNotify(const std::string& type, const std::string& icon) override { notifies.push_back("show " + type + " " + icon); }
    void HideNotify(const std::string& type) override { notifies.push_back("hide " + type); }
    engine::Event<const std::string&>& OnNotifyClicked() override { return notifyClicked; }

    std::vector<std::string> notifies;
    engine::Event<const std::string&> notifyClicked;
    std::vector<ResearchDescription> descriptions;
    std::vector<std::string> calls;
    engine::Event<> beginShow;
};

// The player's island and its coin, as the locations controller tells them.
class FakeWhere final : public ICurrentLocation, public ICurrencySprites {
public:
    Island CurrentIsland() const override { return island; }
    LocationKey CurrentKey() const override { return {island, Location::Location1}; }
    engine::Event<LocationKey>& OnAfterLocationChange() override { return changed; }
    std::string GetSpriteCurrency(Island at) const override { return "coin_" + ToString(at); }

    // No test moves the player, so a reward addressed to Island::None is expected on Island1.
    Island island = Island::Island1;
    engine::Event<LocationKey> changed;
};

// The fake screens drop the position, so its numbers don't matter. What counts is that a value is
// passed, since BuyUpgrade refuses std::nullopt.
constexpr engine::Vector3 kIcon{1, 2, 0};

// Holds the fakes, the config and the controllers for one test. SetUp prepares everything except
// the lab, so that a test can still change the config or the wallet before it calls Start.
class ResearchControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Fakes.Add<services::IAnalyticEvents>(m_Analytics);
        m_Fakes.Add<IResearchScreens>(m_Screens);
        // One object answers for both interfaces, so the island and its coin sprite come from the
        // same place.
        m_Fakes.Add<ICurrentLocation, ICurrencySprites>(m_Where);
        m_Config = std::make_shared<ResearchBigConfig>();
        // The first point of an island costs 100 and each later one 200, because the last entry
        // repeats. In hard currency a point costs 2, so 10 points cost 20.
        m_Config->prices.prices = {100, 200};
        m_Config->prices.hard_price = 2;
        // Resetting one island costs 50, and resetting all of them costs 120 as a single payment.
        m_Config->reset_price = 50;
        m_Config->reset_priceAll = 120;
        // Two trees are enough to tell an island's own points and researches from another's.
        // Research 201 belongs to Island2 but lists Island1 as improved, which makes its prestige
        // bonus count twice for Island1.
        m_Config->researchConfigIsland = {
            {Island::Island1,
             "points_1",
             {Research(101, Island::Island1, ResearchType::FirstMineIncomeIncrease, {5, 10, 20}, {1, 2, 3}, {Island::Island1}),
              Research(102, Island::Island1, ResearchType::NewManagerShaftCostDecrease, {3, 4}, {10, 20}),
              Research(103, Island::Island1, ResearchType::AllMinesIncomeIncrease, {2, 2}, {2, 4})}},
            {Island::Island2,
             "points_2",
             {Research(201, Island::Island2, ResearchType::GetPrestigueCostDecrease, {1, 1}, {10, 20}, {Island::Island1})}},
        };
        m_Hard = Make<HardCurrencyController>("HardCurrencyController");
        m_Hard->Load(nullptr);
        // The soft wallet is brought up here rather than in Start, so a test can set its balance
        // before the lab takes its first look at it.
        m_Soft = Make<SoftCurrencyController>("SoftCurrencyController");
        m_Soft->PreInit();
        m_Soft->Load(nullptr);
    }

    // Passing nothing means a first start, and passing a record means a returning player. A test
    // may call this again to model the next launch, after destroying the earlier lab; m_Controller
    // and m_Context then refer to the new one.
    ResearchController* Start(std::unique_ptr<Data> stored = nullptr) {
        m_Controller = Make<ResearchController>("ResearchController");
        // The config goes in before wiring and the start steps, since Load matches the stored
        // states against it.
        m_Controller->big_config = m_Config;
        m_Context = Wire({m_Hard, m_Soft, m_Controller});
        m_Hard->PreInit();
        m_Controller->PreInit();
        // Load takes ownership of the record, so a caller that needs it afterwards has to save or
        // clone it first.
        m_Controller->Load(std::move(stored));
        m_Controller->Initing();
        m_Controller->PostInit();
        return m_Controller;
    }
    // Searches every island's states in the lab started last, because ids are unique across the
    // test trees. The reference points into the live record, so it should be read at once and not
    // kept across a load.
    const SingleResearchData& State(int id) const {
        for (const auto& entry : m_Controller->GetData()->researchDataIslands)
            for (const auto& state : entry.LocalData.reserches)
                if (state->id == id) return *state;
        // An absent id throws, which fails the test instead of handing back a made-up closed
        // state.
        throw std::out_of_range("no state");
    }
    std::string Hard() const { return m_Hard->CurrencyValue()->ToString(); }

    FakeAnalytics m_Analytics;
    FakeScreens m_Screens;
    FakeWhere m_Where;
    // Declared after the fakes it registers, so it is destroyed before them.
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<ResearchBigConfig> m_Config;
    // These stay null until SetUp and Start fill them, so State and Hard can't be used earlier
    // than that.
    HardCurrencyController* m_Hard = nullptr;
    SoftCurrencyController* m_Soft = nullptr;
    ResearchController* m_Controller = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

// GetPrice(obtained, count) sums count table entries starting at index obtained, and reads the
// last entry for each index past the end.
TEST(ResearchConfig, PointPricesAddTruncatedEntriesAndRepeatTheLast) {
    ResearchPriceConfig prices;
    // The fraction in 12.9 shows where truncation happens: per entry it gives 12 + 12 + 12 = 36,
    // while truncating the sum 38.7 would give 38.
    prices.prices = {10, 12.9};
    struct Case {
        int obtained, count;
        int expected;
    };
    // From 0, three points cost 10 + 12 + 12 = 34. Starting at 1 or at 7 gives 36, since both read
    // 12 three times. A count of zero or below costs nothing.
    for (const Case& c : {Case{0, 3, 10 + 12 + 12}, Case{1, 3, 36}, Case{7, 3, 36}, Case{0, 1, 10}, Case{0, 0, 0}, Case{3, -2, 0}})
        EXPECT_EQ(prices.GetPrice(c.obtained, c.count).ToString(), std::to_string(c.expected)) << c.obtained << " " << c.count;
    ResearchBigConfig big;
    // The reset price drops its fraction too instead of rounding up to 26.
    big.reset_priceAll = 25.7;
    EXPECT_EQ(big.Reset_priceAll().ToString(), "25");
}

// A level of 0 is ambiguous by itself: it describes both a closed research and one just opened,
// and the opened flag decides which step is read.
TEST(ResearchConfig, ADescriptionReadsItsStepFromTheLevel) {
    ResearchDescription desc;
    desc.Config.prices = {5, 10, 20};
    desc.Config.values = {1, 2, 3};
    struct Case {
        bool opened;
        int level;
        int price;
        float value, next;
        bool maxed;
    };
    // Closed, the research has value 0 and costs prices[0] = 5. Opened at level 0 it gives
    // values[0] = 1 and the next step costs prices[1] = 10. At level 2, the last index, there is
    // no next step, so the price and the next value are 0 and it counts as maxed.
    for (const Case& c : {Case{false, 0, 5, 0, 1, false}, Case{true, 0, 10, 1, 2, false}, Case{true, 1, 20, 2, 3, false}, Case{true, 2, 0, 3, 0, true}}) {
        desc.Data = SingleResearchData{1, c.level, c.opened};
        EXPECT_EQ(desc.UpgradePrice(), c.price) << c.level;
        EXPECT_FLOAT_EQ(desc.Value(), c.value) << c.level;
        EXPECT_FLOAT_EQ(desc.NextValue(), c.next) << c.level;
        EXPECT_EQ(desc.Maxed(), c.maxed) << c.level;
    }
}

// Reads the real asset, so a content change that drops an island's tree or files a research under
// the wrong island fails here.
TEST(ResearchConfig, TheShippedLabHasATreeForEveryMineIsland) {
    ViewAssets::ClearCache();
    auto big = ViewAssets::Load<ResearchBigConfig>(ResearchBigConfig::DefaultPath);
    ASSERT_TRUE(big);
    for (Island island : {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6}) {
        // A missing island comes back as null, so this has to stop the test before the tree is
        // read.
        const ResearchConfigIsland* tree = big->GetIsland(island);
        ASSERT_TRUE(tree) << ToString(island);
        EXPECT_FALSE(tree->configs.empty());
        for (const auto& config : tree->configs) EXPECT_EQ(config->continent, island);
    }
    // Asks for a readable figure and no exact amount, so prices can be tuned without touching this
    // test.
    EXPECT_GT(big->PricesConfig().GetPrice(0, 10).ToString().size(), 0u);
}

// Each case breaks one rule of an otherwise complete table and expects the error text to contain
// the path of the offending entry.
TEST(ResearchConfig, ABrokenTableNamesTheEntryAtFault) {
    // Supplies every other section with valid values, so that a rejection can be traced to the
    // configs passed in.
    auto tree = [](nlohmann::json configs) {
        return nlohmann::json{{"prices", {{"prices", {100}}, {"hard_price", 1}}},
                              {"reset_price", 1},
                              {"reset_priceAll", 2},
                              {"researchConfigIsland", {{{"Island", "Island1"}, {"research_icon", "p"}, {"configs", configs}}}}};
    };
    auto item = [](int id, nlohmann::json prices, nlohmann::json values) {
        return nlohmann::json{{"id", id}, {"type", "AllMinesIncomeIncrease"}, {"icon", "i"}, {"desc_text", "d"}, {"bonus_text", "b"},
                              {"prices", prices}, {"values", values}};
    };
    struct Case {
        nlohmann::json json;
        std::string fragment;
    };
    // In order: fewer values than prices, an id used twice, a negative price, and a single price.
    // The path points at the second use of the id and at the index of the negative price, so both
    // are found without counting by hand.
    const std::vector<Case> cases = {
        {tree({item(1, {1, 2}, {1})}), "researchConfigIsland[0].configs[0].values"},
        {tree({item(1, {1, 2}, {1, 2}), item(1, {1, 2}, {1, 2})}), "configs[1].id"},
        {tree({item(1, {1, -2}, {1, 2})}), "configs[0].prices[1]"},
        {tree({item(1, {1}, {1})}), "configs[0].prices"},
    };
    for (const Case& c : cases) {
        // A table that is accepted is recorded as a failure and the loop goes on, so the remaining
        // cases are still reported. An exception of another type isn't caught here and fails the
        // test.
        try {
            ResearchBigConfig::FromJson(c.json, "Research");
            ADD_FAILURE() << "accepted " << c.fragment;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
}

// A first start has to produce a complete record from nothing, with neutral bonuses and without
// opening any window.
TEST_F(ResearchControllerTest, AFirstStartHasEveryResearchClosedAndNoPoints) {
    ResearchController* lab = Start();
    const ResearchData& record = *lab->GetData();
    // A new record carries the reset flags from the beginning, so the next launch doesn't treat it
    // as an old one and wipe its researches.
    EXPECT_TRUE(record.ResetPoints && record.ResetPointsV2 && record.ResetPointsV3);
    // The record has an entry for ten islands although the config has trees for two, which is why
    // points can be added to islands without researches.
    ASSERT_EQ(record.researchDataIslands.size(), 10u);
    EXPECT_EQ(record.researchDataIslands[6].island, Island::Continent1);
    EXPECT_EQ(record.researchDataIslands[9].island, Island::WeekendIsland);
    std::vector<int> ids;
    for (const auto& desc : lab->Descriptions()) {
        ids.push_back(desc.Config.id);
        EXPECT_FALSE(desc.Open());
    }
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 103, 201}));
    EXPECT_EQ(lab->Obtained(), 0);
    EXPECT_EQ(lab->AmountIsland(Island::Island2), 0);
    // An island without an entry answers -1, which keeps it apart from an entry holding 0 points.
    EXPECT_EQ(lab->AmountIsland(Island::Island7), -1);
    EXPECT_FLOAT_EQ(lab->GetLocationProductionBonus({Island::Island1, Location::Location1}), 1);
    EXPECT_TRUE(m_Screens.calls.empty());
}

// Follows two purchases of one research, the first opening it and the second raising its level,
// through points, bonus, popup, events and analytics.
TEST_F(ResearchControllerTest, BuyingALevelPaysPointsAndRaisesTheBonusTheMineReads) {
    ResearchController* lab = Start();
    int upgrades = 0, amountChanges = 0;
    auto upgraded = lab->OnResearchUpgrade.Subscribe([&] { ++upgrades; });
    // The comparison adds 1 for Island1 and 0 for any other island, so a change reported for the
    // wrong island would lower the count.
    auto changed = lab->OnPointsAmountChanged.Subscribe([&](Island island) { amountChanges += island == Island::Island1; });
    // 15 points are the first two prices of research 101, 5 + 10, so the second purchase empties
    // the balance.
    lab->AddPoints(15, Island::Island1);
    const LocationKey mine1{Island::Island1, Location::Location1};

    ASSERT_TRUE(lab->BuyUpgrade(101, kIcon));
    EXPECT_EQ(lab->AmountIsland(Island::Island1), 10);
    // values[0] is 1, read as one percent: 1 + 1 / 100.
    EXPECT_FLOAT_EQ(lab->GetLocationProductionBonus(mine1), 1.01f);
    EXPECT_EQ(m_Screens.calls, (std::vector<std::string>{"opened 101"}));

    // Exactly the price in points is enough and leaves none.
    ASSERT_TRUE(lab->BuyUpgrade(101, kIcon));
    EXPECT_EQ(lab->AmountIsland(Island::Island1), 0);
    EXPECT_FLOAT_EQ(lab->GetLocationProductionBonus(mine1), 1.02f);
    // Opening leaves the level at 0, so two purchases end at level 1.
    EXPECT_EQ(State(101).level, 1);
    EXPECT_EQ(m_Screens.calls.size(), 1u) << "a level-up plays no opening popup";
    EXPECT_EQ(upgrades, 2);
    // One change for the points added and one for each purchase.
    EXPECT_EQ(amountChanges, 3);
    ASSERT_EQ(m_Analytics.sent.size(), 2u);
    EXPECT_EQ(m_Analytics.sent[1].name, "ResearchLab");
    // The event reports the level reached by the purchase, not the one it started from.
    EXPECT_EQ(m_Analytics.sent[1].parameters, (nlohmann::json{{"ReseachID", 101}, {"ReseachLevel", 1}}));
    // The board was refreshed with the new state.
    EXPECT_EQ(m_Screens.descriptions.front().Data.level, 1);
    // Another location of the island, and another island, are untouched by a first-mine research.
    EXPECT_FLOAT_EQ(lab->GetLocationProductionBonus({Island::Island1, Location::Location2}), 1);
    EXPECT_FLOAT_EQ(lab->GetLocationProductionBonus({Island::Island1, Location::Location6}), 1);
}

TEST_F(ResearchControllerTest, TooFewPointsOfferTheShortfallAndSpendNothing) {
    ResearchController* lab = Start();
    lab->AddPoints(4, Island::Island1);
    EXPECT_FALSE(lab->BuyUpgrade(101, kIcon));
    // Research 101 opens for 5 and 4 are held, so 1 is missing. The icon is the one of the
    // research itself.
    EXPECT_EQ(m_Screens.calls, (std::vector<std::string>{"not enough points_Island1 Island1 1"}));
    EXPECT_EQ(lab->AmountIsland(Island::Island1), 4);
    EXPECT_FALSE(State(101).opened);
    // Points of another island never pay for this one.
    lab->AddPoints(50, Island::Island2);
    EXPECT_FALSE(lab->BuyUpgrade(101, kIcon));
    EXPECT_TRUE(m_Analytics.sent.empty());
}

// Each refusal here happens with plenty of points in hand, so a shortage can't be what stops the
// purchase.
TEST_F(ResearchControllerTest, RefusedPurchasesChangeNothing) {
    ResearchController* lab = Start();
    lab->AddPoints(100, Island::Island1);
    ASSERT_TRUE(lab->BuyUpgrade(102, kIcon));
    ASSERT_TRUE(lab->BuyUpgrade(102, kIcon));
    // 100 less 3 and 4 leaves 93. Reading it after both purchases makes the later comparison cover
    // the refusals alone.
    const int left = lab->AmountIsland(Island::Island1);
    // Research 102 has two prices, so level 1 is its last and a third purchase has nothing to buy.
    EXPECT_FALSE(lab->BuyUpgrade(102, kIcon)) << "maxed";
    EXPECT_FALSE(lab->BuyUpgrade(999, kIcon)) << "no such research";
    EXPECT_FALSE(lab->BuyUpgrade(103, std::nullopt)) << "no node";
    EXPECT_EQ(lab->AmountIsland(Island::Island1), left);
    EXPECT_FALSE(State(103).opened);
    EXPECT_EQ(State(102).level, 1);
}

// Percentages of several researches are added before they become a factor. For the first mine that
// is 1 + (1 + 2) / 100 = 1.03, where multiplying the two factors would give 1.0302.
TEST_F(ResearchControllerTest, BonusGettersSumTheOpenedResearches) {
    ResearchController* lab = Start();
    lab->AddPoints(100, Island::Island1);
    lab->AddPoints(10, Island::Island2);
    ASSERT_TRUE(lab->BuyUpgrade(101, kIcon));
    ASSERT_TRUE(lab->BuyUpgrade(103, kIcon));
    ASSERT_TRUE(lab->BuyUpgrade(102, kIcon));
    ASSERT_TRUE(lab->BuyUpgrade(201, kIcon));
    // 1 % of the first mine and 2 % of every mine.
    EXPECT_FLOAT_EQ(lab->GetLocationProductionBonus({Island::Island1, Location::Location1}), 1.03f);
    EXPECT_FLOAT_EQ(lab->GetLocationProductionBonus({Island::Island2, Location::Location1}), 1.02f);
    // Ten percent off hiring is returned as the factor 0.9, so the reader multiplies its price by
    // it.
    EXPECT_FLOAT_EQ(lab->GetManagerHirePriceBonus(ProductionGroup::Mine), 0.9f);
    EXPECT_FLOAT_EQ(lab->GetManagerHirePriceBonus(ProductionGroup::Lift), 1);
    // A group outside the three known ones throws instead of answering a neutral 1.
    EXPECT_THROW(lab->GetManagerHirePriceBonus(static_cast<ProductionGroup>(5)), std::out_of_range);
    // A prestige research counts for every island, and once more for each island it lists.
    EXPECT_FLOAT_EQ(lab->GetPrestiguePriceIsland(Island::Island1), 0.8f);
    EXPECT_FLOAT_EQ(lab->GetPrestiguePriceIsland(Island::Island3), 0.9f);
    EXPECT_EQ(lab->GetCountOpenResearches(), 4);
    // The container hands production the lab itself.
    EXPECT_EQ(Hollin::Beans::Find<IResearchLocationBonus>(), lab);
    EXPECT_EQ(Hollin::Beans::Find<IManagerHirePriceBonus>(), lab);
}

// A research of a worker kind, for the listed line groups.
std::shared_ptr<ResearchIslandConfig> GroupResearch(int id, TypeBoostInteract kind, std::vector<ProductionGroup> groups, std::vector<float> values) {
    // A price more than values: a research whose first price is its last is maxed before it opens.
    std::vector<int> prices(values.size() + 1, 1);
    // The price list is sized from values before values is moved away here, so the two lines can't
    // be swapped. One price more than values is a shape ResearchBigConfig::FromJson rejects; it is
    // possible here because the config is built directly.
    auto config = Research(id, Island::Island1, ResearchType::None, std::move(prices), std::move(values));
    config->m_TypesBoostInteract = kind;
    config->m_WorkerTypes = std::move(groups);
    return config;
}

TEST_F(ResearchControllerTest, AWorkerResearchActsOnTheLinesOfItsGroupsAndLeavesTheOthersAlone) {
    using G = ProductionGroup;
    using K = TypeBoostInteract;
    m_Config->researchConfigIsland = {{Island::Island1,
                                       "points_1",
                                       {GroupResearch(401, K::WorkSpeed, {G::Mine}, {10, 20}), GroupResearch(402, K::MoveSpeed, {G::Lift, G::Trade}, {25}),
                                        GroupResearch(403, K::WorkSpeed, {G::Mine}, {5}), GroupResearch(404, K::CheapeningUpgrade, {G::Trade}, {50}),
                                        GroupResearch(405, K::LoadCapacity, {G::Lift}, {40})}}};
    ResearchController* lab = Start();
    // Each step costs 1 point, and the six purchases below use 6 of the 10.
    lab->AddPoints(10, Island::Island1);
    // Research 403 is left closed on purpose. Its 5 percent must not show yet, so work speed on
    // the mine reads 0.10 and not 0.15.
    for (int id : {401, 402, 404, 405}) ASSERT_TRUE(lab->BuyUpgrade(id, kIcon)) << id;
    struct Case {
        K kind;
        G group;
        float value;
    };
    // Unlike the other bonuses these are fractions that start from 0, not factors that start from
    // 1. Kinds without any research, and groups a research doesn't list, have to stay at 0.
    const Case cases[] = {
        {K::WorkSpeed, G::Mine, 0.10f},  {K::WorkSpeed, G::Lift, 0},     {K::WorkSpeed, G::Trade, 0},
        {K::MoveSpeed, G::Mine, 0},      {K::MoveSpeed, G::Lift, 0.25f}, {K::MoveSpeed, G::Trade, 0.25f},
        {K::LoadCapacity, G::Mine, 0},   {K::LoadCapacity, G::Lift, 0.40f}, {K::LoadCapacity, G::Trade, 0},
        {K::CheapeningUpgrade, G::Mine, 0}, {K::CheapeningUpgrade, G::Lift, 0}, {K::CheapeningUpgrade, G::Trade, 0.5f},
        {K::CheapeningManagers, G::Mine, 0}, {K::SlowdownEffectTime, G::Lift, 0}, {K::AccelerationCooldownManagers, G::Trade, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(lab->GetBoostInteract(c.kind, c.group), c.value) << static_cast<int>(c.kind) << " on " << ToString(c.group);

    // The lines read the lab through their worker multipliers.
    const WorkerDataCalculator workers(lab);
    EXPECT_FLOAT_EQ(workers.GetBoost(G::Mine, ProdParamType::RssPerSec), 1.10f);
    EXPECT_FLOAT_EQ(workers.GetBoost(G::Lift, ProdParamType::RssPerSec), 1);
    EXPECT_FLOAT_EQ(workers.GetBoost(G::Trade, ProdParamType::RssPerSec), 1);
    EXPECT_FLOAT_EQ(workers.GetBoost(G::Mine, ProdParamType::MoveTime), 1);
    EXPECT_FLOAT_EQ(workers.GetBoost(G::Trade, ProdParamType::MoveTime), 1.25f);
    EXPECT_FLOAT_EQ(workers.GetBoost(G::Lift, ProdParamType::CargoAmount), 1.40f);
    EXPECT_FLOAT_EQ(workers.GetBoost(G::Mine, ProdParamType::CargoAmount), 1);

    // Two researches of a kind on a group add up; a level-up reads the next value.
    ASSERT_TRUE(lab->BuyUpgrade(403, kIcon));
    EXPECT_FLOAT_EQ(lab->GetBoostInteract(K::WorkSpeed, G::Mine), 0.15f);
    ASSERT_TRUE(lab->BuyUpgrade(401, kIcon));
    // The level-up replaces the 10 of research 401 with 20 rather than adding to it: 20 + 5 = 25
    // percent.
    EXPECT_FLOAT_EQ(lab->GetBoostInteract(K::WorkSpeed, G::Mine), 0.25f);
    EXPECT_FLOAT_EQ(lab->GetBoostInteract(K::WorkSpeed, G::Lift), 0);
}

// Every worker boost as the lab answers it, and as a sum over its researches as they are now.
std::vector<float> WorkerBoosts(const ResearchController& lab) {
    std::vector<float> all;
    // Relies on the kinds running without gaps from 0 to LoadCapacity. A kind declared after
    // LoadCapacity would be skipped here and in SummedWorkerBoosts, so both loops have to be
    // extended together.
    for (int kind = 0; kind <= static_cast<int>(TypeBoostInteract::LoadCapacity); ++kind)
        for (ProductionGroup group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade})
            all.push_back(lab.GetBoostInteract(static_cast<TypeBoostInteract>(kind), group));
    return all;
}

// Works the same figures out from Descriptions, without asking GetBoostInteract, and lists them in
// the order WorkerBoosts uses so that the two vectors can be compared entry by entry.
std::vector<float> SummedWorkerBoosts(const ResearchController& lab) {
    const std::vector<ResearchDescription> researches = lab.Descriptions();
    std::vector<float> all;
    for (int kind = 0; kind <= static_cast<int>(TypeBoostInteract::LoadCapacity); ++kind)
        for (ProductionGroup group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade}) {
            float total = 0;
            for (const ResearchDescription& research : researches)
                if (static_cast<int>(research.Config.m_TypesBoostInteract) == kind &&
                    std::find(research.Config.m_WorkerTypes.begin(), research.Config.m_WorkerTypes.end(), group) != research.Config.m_WorkerTypes.end())
                    total += research.Value();
            // Percentages are summed first and divided once. The vectors are compared exactly and
            // not within a tolerance, so the lab has to add and divide in the same way.
            all.push_back(total / 100);
        }
    return all;
}

// Walks one lab through each kind of change that can move a worker boost and checks after each
// that the lab's answer agrees with a fresh sum.
TEST_F(ResearchControllerTest, WorkerBoostsFollowEveryChangeToTheResearches) {
    using G = ProductionGroup;
    using K = TypeBoostInteract;
    m_Config->researchConfigIsland = {{Island::Island1,
                                       "points_1",
                                       {GroupResearch(401, K::WorkSpeed, {G::Mine}, {10, 20, 30}), GroupResearch(402, K::MoveSpeed, {G::Lift, G::Trade}, {25}),
                                        GroupResearch(403, K::WorkSpeed, {G::Mine, G::Lift}, {5})}}};
    ResearchController* lab = Start();
    lab->AddPoints(50, Island::Island1);
    m_Hard->AddValue(BigIntegerWrapper(1000));
    // Filled by the second case and used up by the save case, so the cases depend on their order
    // and none can be moved or run alone.
    std::unique_ptr<Data> oneOpen;
    struct Case {
        const char* change;
        // An ASSERT that fails inside one of these functions leaves just that function; the loop
        // carries on with its own checks.
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"a research opened", [&] { ASSERT_TRUE(lab->BuyUpgrade(401, kIcon)); }},
        {"a research levelled", [&] {
             // Saved before the level-up, so it holds research 401 open at level 0, worth 10
             // percent. Loading it after the full reset moves the mine's work speed from 0 back to
             // 0.10.
             oneOpen = lab->GetSave();
             ASSERT_TRUE(lab->BuyUpgrade(401, kIcon));
         }},
        {"another research of the kind opened", [&] { ASSERT_TRUE(lab->BuyUpgrade(403, kIcon)); }},
        {"the island reset", [&] { ASSERT_TRUE(lab->ResetResearches(Island::Island1)); }},
        {"a research of another kind opened", [&] { ASSERT_TRUE(lab->BuyUpgrade(402, kIcon)); }},
        {"every island reset", [&] { ASSERT_TRUE(lab->ResetResearches()); }},
        {"a save loaded", [&] { lab->Load(std::move(oneOpen)); }},
        {"the configs replaced", [&] {
             // Changes a copy, which leaves m_Config as it was. Loading the lab's own save keeps
             // research 401 open at level 0, and that level now reads 40 percent for both the mine
             // and the trade group.
             auto replaced = std::make_shared<ResearchBigConfig>(*m_Config);
             replaced->researchConfigIsland = {{Island::Island1, "points_1", {GroupResearch(401, K::WorkSpeed, {G::Mine, G::Trade}, {40, 50})}}};
             lab->big_config = replaced;
             lab->Load(lab->GetSave());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Read first, so that a kept answer from before the change would show.
        const std::vector<float> before = WorkerBoosts(*lab);
        ASSERT_EQ(before, SummedWorkerBoosts(*lab));
        c.apply();
        // Guards the case itself: if the change moved nothing, an outdated answer would pass the
        // comparison that follows.
        ASSERT_NE(SummedWorkerBoosts(*lab), before) << "the change moves a boost";
        EXPECT_EQ(WorkerBoosts(*lab), SummedWorkerBoosts(*lab));
    }
}

// Takes every bonus reading before and after one research is opened, so a kind wired to the wrong
// reader shows up as two wrong entries.
TEST_F(ResearchControllerTest, EachResearchKindMovesItsOwnReaderAndNoOther) {
    // The positions are what the cases refer to: 0 to 5 are the locations of Island1, 6 is the
    // first mine of Island2, 7 to 9 the hiring factors, 10 and 11 the barrier, 12 prestige, and 13
    // to 16 the advertisement and passive income factors. A new reading belongs at the end, or the
    // indices below shift.
    const auto read = [](const ResearchController& lab) {
        std::vector<float> r;
        for (int location = 0; location < 6; ++location)
            r.push_back(lab.GetLocationProductionBonus({Island::Island1, static_cast<Location>(location)}));
        r.push_back(lab.GetLocationProductionBonus({Island::Island2, Location::Location1}));
        for (ProductionGroup group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade}) r.push_back(lab.GetManagerHirePriceBonus(group));
        r.push_back(lab.GetBarrierPriceBonus());
        r.push_back(lab.GetBarrierTimeBonus());
        r.push_back(lab.GetPrestiguePriceIsland(Island::Island1));
        r.push_back(lab.GetAdBoostIncomeBonus());
        r.push_back(lab.GetAdBoostTimeBonus());
        r.push_back(lab.GetPassiveIncomeBonus());
        r.push_back(lab.GetMaxTimeAdBoostBonus());
        return r;
    };
    // The readings with nothing researched, in the order `read` takes them.
    const std::vector<float> neutral{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    struct Case {
        ResearchType type;
        std::size_t reading;  // the one reading a 10 % research of the kind moves
        float value;
    };
    using T = ResearchType;
    // Increases give 1.1 and decreases 0.9. Prestige gives 0.8, because the research counts once
    // for every island and once more for Island1, which it lists.
    const Case cases[] = {
        {T::FirstMineIncomeIncrease, 0, 1.1f},       {T::SecondMineIncomeIncrease, 1, 1.1f},     {T::ThirdMineIncomeIncrease, 2, 1.1f},
        {T::FourthMineIncomeIncrease, 3, 1.1f},      {T::FifthMineIncomeIncrease, 4, 1.1f},      {T::NewManagerShaftCostDecrease, 7, 0.9f},
        {T::NewManagerElevatorCostDecrease, 8, 0.9f}, {T::NewManagerWarehouseCostDecrease, 9, 0.9f}, {T::RockBarrierCostDecrease, 10, 0.9f},
        {T::RockBarrierTimeDecrease, 11, 0.9f},      {T::GetPrestigueCostDecrease, 12, 0.8f},     {T::AdBoostIncomeIncrease, 13, 1.1f},
        {T::AdBoostTimeIncrease, 14, 1.1f},          {T::PassiveIncomeIncrease, 15, 1.1f},       {T::MaxTimeAdBoost, 16, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Listed for the first island: a mine or prestige research counts there, and a prestige
        // research once more for every island.
        m_Config->researchConfigIsland = {{Island::Island1, "points_1", {Research(501, Island::Island1, c.type, {1, 1}, {10, 10}, {Island::Island1})}}};
        ResearchController* lab = Start();
        ASSERT_EQ(read(*lab), neutral);
        lab->AddPoints(1, Island::Island1);
        ASSERT_TRUE(lab->BuyUpgrade(501, kIcon));
        std::vector<float> expected = neutral;
        expected[c.reading] = c.value;
        const std::vector<float> got = read(*lab);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], expected[i]) << "reading " << i;
        // Each round starts a lab of its own, so the previous one is destroyed and frames are run
        // before the next Start.
        engine::Object::Destroy(m_Controller->GetGameObject());
        Frames();
    }
    // Every mine of every island, from one research.
    m_Config->researchConfigIsland = {{Island::Island1, "points_1", {Research(501, Island::Island1, T::AllMinesIncomeIncrease, {1, 1}, {10, 10})}}};
    ResearchController* lab = Start();
    lab->AddPoints(1, Island::Island1);
    ASSERT_TRUE(lab->BuyUpgrade(501, kIcon));
    std::vector<float> expected = neutral;
    // Five of the six locations move. Location6, reading 5, stays at 1 even for a research of all
    // mines.
    for (std::size_t i = 0; i < 5; ++i) expected[i] = 1.1f;
    expected[6] = 1.1f;
    const std::vector<float> got = read(*lab);
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], expected[i]) << "reading " << i;
}

// A refund returns what was spent on one island and leaves the number of points ever obtained
// alone.
TEST_F(ResearchControllerTest, APaidResetRefundsTheIslandAndClosesItsResearches) {
    ResearchController* lab = Start();
    lab->AddPoints(20, Island::Island1);
    lab->AddPoints(3, Island::Island2);
    ASSERT_TRUE(lab->BuyUpgrade(101, kIcon));
    ASSERT_TRUE(lab->BuyUpgrade(103, kIcon));
    ASSERT_TRUE(lab->BuyUpgrade(201, kIcon));
    // The total covers both islands: 5 for 101, 2 for 103 and 1 for 201.
    EXPECT_EQ(lab->AllPointsToReset(), 8);
    m_Hard->AddValue(BigIntegerWrapper(60));
    int saves = 0;
    auto saved = lab->OnForceSave().Subscribe([&] { ++saves; });

    ASSERT_TRUE(lab->ResetResearches(Island::Island1));
    EXPECT_EQ(Hard(), "10");
    // The 13 points left on Island1 plus the 7 spent there. The point spent on Island2 isn't part
    // of this reset.
    EXPECT_EQ(lab->AmountIsland(Island::Island1), 20);
    EXPECT_FALSE(State(101).opened);
    EXPECT_FALSE(State(103).opened);
    EXPECT_TRUE(State(201).opened) << "other islands keep theirs";
    EXPECT_FLOAT_EQ(lab->GetLocationProductionBonus({Island::Island1, Location::Location1}), 1);
    // The reset asks for one immediate save, however many researches it closes.
    EXPECT_EQ(saves, 1);
    // Obtained points stay, so the next points cost as before.
    EXPECT_EQ(lab->GetSoftPrice(1, Island::Island1).ToString(), "200");
}

// The first half has money but nothing to refund, and the second half has something to refund but
// too little money. Either lack has to stop the reset before anything is charged.
TEST_F(ResearchControllerTest, ARefusedResetSpendsNothing) {
    ResearchController* lab = Start();
    lab->AddPoints(20, Island::Island1);
    m_Hard->AddValue(BigIntegerWrapper(500));
    // Nothing spent yet: there is nothing to pay a reset for.
    EXPECT_FALSE(lab->ResetResearches(Island::Island1));
    EXPECT_FALSE(lab->ResetResearches());
    EXPECT_FALSE(lab->ResetResearches(Island::Island7)) << "an island without points";
    EXPECT_EQ(Hard(), "500");

    ASSERT_TRUE(lab->BuyUpgrade(101, kIcon));
    // Brings the balance from 500 down to 40, below both the 50 for one island and the 120 for
    // all.
    ASSERT_TRUE(m_Hard->TryBuy(BigIntegerWrapper(460), "test", "item"));
    EXPECT_FALSE(lab->ResetResearches(Island::Island1)) << "40 is less than the price";
    EXPECT_FALSE(lab->ResetResearches());
    EXPECT_EQ(Hard(), "40");
    EXPECT_TRUE(State(101).opened);
    EXPECT_EQ(lab->AmountIsland(Island::Island1), 15);
}

TEST_F(ResearchControllerTest, ResettingEverythingRefundsEveryIsland) {
    ResearchController* lab = Start();
    lab->AddPoints(20, Island::Island1);
    lab->AddPoints(1, Island::Island2);
    ASSERT_TRUE(lab->BuyUpgrade(101, kIcon));
    ASSERT_TRUE(lab->BuyUpgrade(201, kIcon));
    // Exactly the price of the full reset, which is enough and leaves 0.
    m_Hard->AddValue(BigIntegerWrapper(120));
    std::vector<Island> changed;
    // Subscribed after the points and purchases, so the list holds the changes raised by the reset
    // alone.
    auto listen = lab->OnPointsAmountChanged.Subscribe([&](Island island) { changed.push_back(island); });
    ASSERT_TRUE(lab->ResetResearches());
    EXPECT_EQ(Hard(), "0");
    EXPECT_EQ(lab->AllPointsToReset(), 0);
    EXPECT_EQ(lab->GetCountOpenResearches(), 0);
    // Once per research state; islands without researches raise nothing.
    EXPECT_EQ(changed, (std::vector<Island>{Island::Island1, Island::Island1, Island::Island1, Island::Island2}));
}

TEST_F(ResearchControllerTest, PointsForHardCurrencyAreChargedOnlyWhenCredited) {
    ResearchController* lab = Start();
    m_Hard->AddValue(BigIntegerWrapper(30));
    // The 20 it would cost is covered by the balance of 30, so the missing entry is the reason for
    // the refusal and the money has to stay.
    EXPECT_FALSE(lab->BuyPointsHard(10, Island::Island7)) << "no entry to credit";
    EXPECT_FALSE(lab->BuyPointsHard(0, Island::Island1));
    EXPECT_EQ(Hard(), "30");
    EXPECT_FALSE(lab->BuyPointsHard(20, Island::Island1)) << "40 is more than the balance";
    EXPECT_EQ(lab->AmountIsland(Island::Island1), 0);
    // 10 points at 2 each take 20 of the 30.
    ASSERT_TRUE(lab->BuyPointsHard(10, Island::Island2));
    EXPECT_EQ(Hard(), "10");
    EXPECT_EQ(lab->AmountIsland(Island::Island2), 10);
    // Soft prices follow the island's obtained points.
    EXPECT_EQ(lab->GetSoftPrice(2, Island::Island2).ToString(), "400");
    EXPECT_EQ(lab->GetSoftPrice(2, Island::Island1).ToString(), "300");
}

TEST_F(ResearchControllerTest, SoftPricesOfAnIslandWithoutEntryStartAtTheTable) {
    ResearchController* lab = Start();
    // Nothing obtained is assumed for Island7, so ten points cost 100 + 9 x 200.
    EXPECT_EQ(lab->GetSoftPrice(10, Island::Island7).ToString(), "1900");
    // Asking for the price has given the island an entry. Before that call the amount reads -1, as
    // the first-start test shows.
    EXPECT_EQ(lab->AmountIsland(Island::Island7), 0);
}

TEST_F(ResearchControllerTest, AStoredRecordComesBackWithItsLevels) {
    ResearchController* lab = Start();
    lab->AddPoints(20, Island::Island1);
    ASSERT_TRUE(lab->BuyUpgrade(101, kIcon));
    ASSERT_TRUE(lab->BuyUpgrade(101, kIcon));
    // Takes the save through a written and reloaded record, so a field lost on the way would show
    // in the second lab.
    auto stored = testing_support::RoundTrip(m_DataDir, *lab->GetSave());
    engine::Object::Destroy(lab->GetGameObject());
    Frames();
    ResearchController* again = Start(std::move(stored));
    // 20 less the 5 and 10 paid for the two steps.
    EXPECT_EQ(again->AmountIsland(Island::Island1), 5);
    EXPECT_EQ(State(101).level, 1);
    EXPECT_FLOAT_EQ(again->GetLocationProductionBonus({Island::Island1, Location::Location1}), 1.02f);
    // The one call is the opening popup from the first lab; the second start must not add to the
    // list.
    EXPECT_TRUE(m_Screens.calls.size() == 1u) << "no reset notice for a current record";
}

// A record of the single-island layout, as the first version of the lab wrote it: three
// researches, 50 points obtained, 20 left.
constexpr const char* kLegacyRecord = R"({"type": "ResearchData", "fields": {
    "obtained_points": 50, "points_amount": 20,
    "reserches": [{"id": 101, "level": 1, "opened": true}, {"id": 102, "level": 0, "opened": true},
                  {"id": 103, "level": 0, "opened": false}]}})";

// Writes the text in the encoded form the loader expects and reads it back through the same loader
// the game data uses, so the old layout is tested from the file onwards. The JSON's type and
// fields are passed separately, and the write error is reported if encoding or writing fails.
std::unique_ptr<Data> LoadFixture(const std::filesystem::path& folder, const char* text) {
    const auto root = nlohmann::json::parse(text);
    const std::string path = (folder / "ResearchController.data").string();
    std::string error;
    EXPECT_TRUE(Controllers::DataLoading::DataLoaderFromFile::WriteEncoded(
        Controllers::DataLoading::DataLoaderFromFile::Encode(root["fields"], root["type"]), path, &error))
        << error;
    return Controllers::DataLoading::DataLoaderFromFile().LoadData(path);
}

// Conversion and reset take two launches. The first start only moves the old fields into an island
// entry, leaving the flags unset, and the second start sees those flags and resets.
TEST_F(ResearchControllerTest, ALegacyRecordIsConvertedThenResetOnce) {
    ResearchController* lab = Start(LoadFixture(m_DataDir, kLegacyRecord));
    // A converted record gets entries for its own island and for islands with a tree, not the ten
    // entries of a new record.
    ASSERT_EQ(lab->GetData()->researchDataIslands.size(), 2u) << "Island1 and the tree of Island2";
    EXPECT_EQ(lab->GetData()->researchDataIslands[0].island, Island::Island1);
    EXPECT_EQ(lab->AmountIsland(Island::Island1), 20);
    EXPECT_EQ(lab->Obtained(), 50);
    EXPECT_EQ(State(101).level, 1);
    EXPECT_TRUE(State(102).opened);
    EXPECT_FALSE(lab->GetData()->ResetPoints);
    EXPECT_TRUE(m_Screens.calls.empty());

    // The next start applies the one-time reset: every obtained point spendable again.
    auto stored = testing_support::RoundTrip(m_DataDir, *lab->GetSave());
    engine::Object::Destroy(lab->GetGameObject());
    Frames();
    ResearchController* again = Start(std::move(stored));
    // The reset goes by the 50 points obtained, not by prices. Refunding the steps would give 20 +
    // 5 + 10 + 3 = 38.
    EXPECT_EQ(again->AmountIsland(Island::Island1), 50);
    EXPECT_EQ(again->GetCountOpenResearches(), 0);
    EXPECT_TRUE(again->GetData()->ResetPoints && again->GetData()->ResetPointsV2);
    EXPECT_EQ(m_Screens.calls, (std::vector<std::string>{"reset notice"}));
}

TEST_F(ResearchControllerTest, AResetMigrationWithoutPointsShowsNoNotice) {
    ResearchData record;
    // The first flag is set and the second is not, so the later reset still applies to this
    // record.
    record.ResetPoints = true;
    // An open research in a record with no points obtained: the reset has to close it, yet there
    // are no points to tell the player about.
    record.researchDataIslands.front().LocalData.reserches.push_back(std::make_shared<SingleResearchData>(SingleResearchData{101, 2, true}));
    ResearchController* lab = Start(record.Clone());
    EXPECT_EQ(lab->Obtained(), 0);
    EXPECT_FALSE(State(101).opened);
    EXPECT_TRUE(m_Screens.calls.empty());
}

TEST_F(ResearchControllerTest, ResearchesAddedLaterAreAppendedToAnIsland) {
    ResearchData record;
    // Both flags are set so that no reset closes the researches this test stores.
    record.ResetPoints = record.ResetPointsV2 = true;
    record.researchDataIslands.front().LocalData.reserches.push_back(std::make_shared<SingleResearchData>(SingleResearchData{102, 0, true}));
    // A state whose research left the content stays in the record but is not shown.
    record.researchDataIslands.front().LocalData.reserches.push_back(std::make_shared<SingleResearchData>(SingleResearchData{150, 3, true}));
    ResearchController* lab = Start(record.Clone());
    std::vector<int> ids;
    for (const auto& state : lab->GetData()->researchDataIslands.front().LocalData.reserches) ids.push_back(state->id);
    // Stored states keep their places, and the ones missing from the record, 101 and 103, follow
    // in config order.
    EXPECT_EQ(ids, (std::vector<int>{102, 150, 101, 103}));
    std::vector<int> shown;
    for (const auto& desc : lab->Descriptions()) shown.push_back(desc.Config.id);
    // The board follows the order of the record, so 102 comes before 101. State 150 has no config
    // and is left out.
    EXPECT_EQ(shown, (std::vector<int>{102, 101, 103, 201}));
    EXPECT_TRUE(m_Log.Contains("config is null by id [150]"));
}

TEST_F(ResearchControllerTest, BarrierAndAdvertisementResearchesReachTheirReaders) {
    // Added before Start, so the lab loads it with the other trees. Each research uses a different
    // percentage, which makes a mixed-up reader visible.
    m_Config->researchConfigIsland.push_back(
        {Island::Island3,
         "points_3",
         {Research(301, Island::Island3, ResearchType::RockBarrierCostDecrease, {1, 1}, {10, 20}),
          Research(302, Island::Island3, ResearchType::RockBarrierTimeDecrease, {1, 1}, {25, 30}),
          Research(303, Island::Island3, ResearchType::AdBoostIncomeIncrease, {1, 1}, {50, 60}),
          Research(304, Island::Island3, ResearchType::AdBoostTimeIncrease, {1, 1}, {20, 30}),
          Research(305, Island::Island3, ResearchType::MaxTimeAdBoost, {1, 1}, {100, 200})}});
    ResearchController* lab = Start();
    // Reads through the interfaces the container hands out, the way other systems reach the lab.
    auto* barrier = Hollin::Beans::Find<IResearchBarrierBonus>();
    auto* ads = Hollin::Beans::Find<IResearchAdBoost>();
    ASSERT_EQ(barrier, lab);
    ASSERT_EQ(ads, lab);
    // Nothing researched: every factor is neutral.
    EXPECT_FLOAT_EQ(barrier->GetBarrierPriceBonus(), 1);
    EXPECT_FLOAT_EQ(barrier->GetBarrierTimeBonus(), 1);
    EXPECT_FLOAT_EQ(ads->GetAdBoostIncomeBonus(), 1);
    EXPECT_FLOAT_EQ(ads->GetAdBoostTimeBonus(), 1);
    EXPECT_FLOAT_EQ(ads->GetMaxTimeAdBoostBonus(), 1);
    // Five openings and one level-up at 1 point each use all six.
    lab->AddPoints(6, Island::Island3);
    for (int id : {301, 302, 303, 304, 305}) ASSERT_TRUE(lab->BuyUpgrade(id, kIcon)) << id;
    ASSERT_TRUE(lab->BuyUpgrade(301, kIcon));
    // Decreases take the percentage off, increases add it.
    EXPECT_FLOAT_EQ(barrier->GetBarrierPriceBonus(), 0.8f);
    EXPECT_FLOAT_EQ(barrier->GetBarrierTimeBonus(), 0.75f);
    EXPECT_FLOAT_EQ(ads->GetAdBoostIncomeBonus(), 1.5f);
    EXPECT_FLOAT_EQ(ads->GetAdBoostTimeBonus(), 1.2f);
    EXPECT_FLOAT_EQ(ads->GetMaxTimeAdBoostBonus(), 2);
    // A reset takes them back at once.
    m_Hard->AddValue(BigIntegerWrapper(50));
    ASSERT_TRUE(lab->ResetResearches(Island::Island3));
    EXPECT_FLOAT_EQ(barrier->GetBarrierPriceBonus(), 1);
    EXPECT_FLOAT_EQ(ads->GetAdBoostIncomeBonus(), 1);
}

// The button compares the wallet with the price of ten points, and it is offered only while the
// wallet holds more than that.
TEST_F(ResearchControllerTest, TheSideButtonIsOfferedWhileTheWalletHoldsMoreThanTenPoints) {
    SoftCurrencyController* soft = m_Soft;
    // Ten points cost 100 + 9 x 200 from a new island.
    soft->AddValueAtIsland(BigIntegerWrapper(1900) - BigIntegerWrapper(*soft->GetCurrencyValue(Island::Island1)), Island::Island1);
    ResearchController* lab = Start();
    EXPECT_TRUE(m_Screens.notifies.empty()) << "exactly the price is not enough";
    EXPECT_FALSE(lab->NotifyShown());
    soft->AddValueAtIsland(BigIntegerWrapper(1), Island::Island1);
    EXPECT_EQ(m_Screens.notifies, std::vector<std::string>{"show Research " + m_Config->m_IconNotification});
    EXPECT_TRUE(lab->NotifyShown());
    // 1901 less 2 is 1899, below the price, so the button is withdrawn.
    ASSERT_TRUE(soft->TryBuyByIsland(BigIntegerWrapper(2), Island::Island1, false));
    EXPECT_EQ(m_Screens.notifies.back(), "hide Research");

    // Once the lab has been opened nothing is offered until points come in again.
    soft->AddValueAtIsland(BigIntegerWrapper(2), Island::Island1);
    // The third entry is the button shown again at 1901.
    ASSERT_EQ(m_Screens.notifies.size(), 3u);
    m_Screens.beginShow.Invoke();
    // The balance goes to 1906 and back to 1901, staying above 1900 throughout. The list must not
    // grow, since the opened lab has silenced the offer.
    soft->AddValueAtIsland(BigIntegerWrapper(5), Island::Island1);
    ASSERT_TRUE(soft->TryBuyByIsland(BigIntegerWrapper(5), Island::Island1, false));
    EXPECT_EQ(m_Screens.notifies.size(), 3u);
    // The points go to Island2 on purpose. On Island1 they would raise the price of the next ten
    // to 10 x 200 = 2000, more than the wallet's 1901.
    lab->AddPoints(1, Island::Island2);
    EXPECT_EQ(m_Screens.notifies.size(), 4u) << "offered again: the wallet still holds more than ten points";

    // A tap on another kind of button is not the lab's; a tap on its own opens it.
    m_Screens.notifyClicked.Invoke("Expedition");
    EXPECT_TRUE(m_Screens.calls.empty());
    m_Screens.notifyClicked.Invoke(ResearchController::m_SpecialNotifyType);
    EXPECT_EQ(m_Screens.notifies.back(), "hide Research");
    EXPECT_EQ(m_Screens.calls, std::vector<std::string>{"window"});
}

// A reward is credited in full or refused with one logged error and an unchanged balance.
TEST_F(ResearchControllerTest, ResearchPointRewardsGoToTheLabOfTheirIsland) {
    ResearchController* lab = Start();
    auto* receiver = Make<ResearchCurrencyReceiver>("Rewards");
    // Uses the context that Start created, so the lab has to be running before the receiver is
    // configured.
    m_Context->ConfigureObject(receiver);
    EXPECT_EQ(receiver->GetRewardKey(), "research");
    struct Case {
        const char* what;
        Island island;
        BigIntegerWrapper amount;
        bool granted;
        Island credited;
    };
    // For Island7 the amount reads -1 before and after, so a refusal mustn't create an entry. The
    // last amount, 2 to the power of 40, doesn't fit the 32-bit count a record keeps.
    const Case cases[] = {
        {"an island of its own", Island::Island2, BigIntegerWrapper(5), true, Island::Island2},
        {"the island the player is on", Island::None, BigIntegerWrapper(3), true, Island::Island1},
        {"an island the lab has no points of", Island::Island7, BigIntegerWrapper(3), false, Island::Island7},
        {"a negative amount", Island::Island1, BigIntegerWrapper(-3), false, Island::Island1},
        {"more than a record holds", Island::Island1, BigIntegerWrapper(1LL << 40), false, Island::Island1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = lab->AmountIsland(c.credited);
        // Cleared for each case so that the error count below belongs to this reward alone.
        m_Log.Clear();
        const CurrencyReward reward(c.amount, {c.island, Location::Location1}, "research", c.amount.ToString());
        EXPECT_EQ(receiver->ReceiveReward(reward), c.granted);
        if (c.granted) {
            EXPECT_EQ(lab->AmountIsland(c.credited), before + static_cast<int>(c.amount.Value().get_si()));
            EXPECT_TRUE(m_Log.Errors().empty());
        } else {
            EXPECT_EQ(lab->AmountIsland(c.credited), before);
            EXPECT_EQ(m_Log.Errors().size(), 1u);
        }
    }
    // Shown with the island's research-point icon.
    auto* view = Make<ResearchRewardViewConfigurator>("Views");
    m_Context->ConfigureObject(view);
    const RewardView shown = view->ReceiveRewardView(CurrencyReward(BigIntegerWrapper(4), {Island::Island2, Location::Location1}, "research", "4"));
    // The icon comes from the island's entry in the config, points_2, and not from a research of
    // that island, whose icon would be points_Island2.
    EXPECT_EQ(shown.RewardIcon(), "points_2");
    EXPECT_EQ(shown.RewardSubType(), "research");
}

}  // namespace
