/*
 * Runs the shafts' controller with its scene, buy block and hard-price controller against fake
 * wallets, managers, boosts, cards and analytics. SetUp provides the fakes, builds the scene and
 * wires it; a test then calls Start with a stored record or none, and acts through button presses,
 * events of the fakes or direct calls. A purchase goes from the tap through the block's animation
 * to the controller, which charges the wallet, adds the shaft and moves the block on, so the tests
 * wait 1.1 s before they look. Shaft ids and stored levels count from zero, while analytics
 * reports both from one.
 */
#include <gtest/gtest.h>

#include "AnalyticsJournal.h"
#include "services/Analytics/AnalyticEvents.h"

#include "MinesTestSupport.h"
#include "production/Effects/ProductionEffect.h"
#include "production/ProductionMaster.h"
#include "production/IResearchBoosts.h"
#include "production/Interfaces/ICardsCollection.h"

namespace mines_controller_tests_file {

using namespace mines_tests;
using shaft_tests::FakeAnalytics;
using shaft_tests::FakeBalance;
using shaft_tests::FakeCards;
using shaft_tests::FakeManagers;
using shaft_tests::FakePassiveBoosts;
using shaft_tests::FakePrestige;
using shaft_tests::FakeWallet;

class FakeCardsCollection final : public ICardsCollection {
public:
    float GetPassiveBonus() const override { return 1; }
    engine::Event<CharacterKey>& OnCardSelected() override { return selected; }
    engine::Event<CharacterKey>& OnCardLevelUp() override { return levelled; }
    engine::Event<CharacterKey> selected, levelled;
};

class FakeResearchBoosts final : public IResearchBoosts {
public:
    // A boost is the share added to a speed: 0, given for a pair not in the map, changes nothing,
    // and 1.0 means twice as fast.
    float GetBoostInteract(TypeBoostInteract type, ProductionGroup group) const override {
        auto it = boosts.find({type, group});
        return it == boosts.end() ? 0.0f : it->second;
    }
    std::map<std::pair<TypeBoostInteract, ProductionGroup>, float> boosts;
};

// Both lie on the first island. The tests start at kHere, while kThere stands for a location that
// is stored but not active.
constexpr LocationKey kHere{Island::Island1, Location::Location1};
constexpr LocationKey kThere{Island::Island1, Location::Location2};

class MinesControllerTest : public production_tests::ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        m_Fakes.Add<ISoftCurrencyController>(m_Wallet);
        m_Fakes.Add<IHardCurrencyController>(m_Hard);
        m_Fakes.Add<IManagerController>(m_Managers);
        m_Fakes.Add<IPassiveBoostController>(m_Passive);
        m_Fakes.Add<ICardsController>(m_Cards);
        m_Fakes.Add<IPrestigeController>(m_Prestige);
        m_Fakes.Add<IResearchBoosts>(m_Research);
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        m_Fakes.Add<CoreGameplay::BalanceSettings::ILocationsBalanceHolder>(m_Balance);
        m_Fakes.Add<ILocationsViewCollector>(m_Views);
        m_Fakes.Add<ICardsCollection>(m_CardsCollection);
        m_Fakes.Add<IBlockersState>(m_Blockers);
        m_Fakes.Add<ILocationsState, ILocationsViewSource>(m_Locations);
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(m_Tables);
        // Shaft n costs 10^n (n + 1) hard, at least 5 and at most 100.
        Hollin::Register<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>();
        // Counting n from 0, the first shaft would cost 1 and is raised to 5, the second costs 10
        // x 2 = 20, and the third would cost 300 and is cut to 100.
        m_HardPrices = production_tests::Make<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>("ShaftHardPriceController");
        std::string shafts;
        for (int i = 0; i < 30; ++i) shafts += std::string(i ? "," : "") + R"({"minCost": 5, "maxCost": 100})";
        m_HardPrices->SetConfig(CoreGameplay::ShaftHardPrice::ShaftHardPriceConfig::FromJsonText(
            R"({"constantCoefficient": 1, "minOneCostShaft": 5, "isOneMinShaftCost": false, "shaftsInfo": [)" + shafts + "]}", nullptr));
        m_LocationConfigs[kHere] = MakeLocation(kHere);
        // The second argument gives the miners a cargo of 24 where the first location has 12, so a
        // count made with the wrong location's tables shows up in the result.
        m_LocationConfigs[kThere] = MakeLocation(kThere, 24);
        m_Scene = BuildMines();
        // The map is searched at the time of the call, so a test may add a location after SetUp,
        // as long as it does so before switching there. An unknown key gives null.
        Mines()->m_LocationConfigs = [this](const LocationKey& key) {
            auto it = m_LocationConfigs.find(key);
            return it == m_LocationConfigs.end() ? nullptr : it->second;
        };
        m_Context = WireMines(Mines(), {m_HardPrices});
    }

    MinesController* Mines() { return m_Scene.controller; }

    // Start-up as the scene runs it, from a stored record or from none.
    void Start(std::unique_ptr<Data> stored = nullptr) {
        Mines()->Load(std::move(stored));
        Mines()->PreInit();
        Mines()->Initing();
    }

    // A stored record with `count` shafts at each location given.
    static std::unique_ptr<GlobalData<MinesData>> Stored(const std::vector<std::pair<LocationKey, int>>& locations) {
        // Levels rise with the id, so shaft 2 is stored at level 2. A count of 0 still adds the
        // location, with an empty record. Locations are added in the order given, which the save
        // test relies on when it indexes them.
        auto stored = std::make_unique<GlobalData<MinesData>>();
        for (const auto& [key, count] : locations) {
            MinesData record(key);
            for (int i = 0; i < count; ++i) {
                auto line = std::make_shared<ProductionLineData>();
                line->id = i;
                line->level = i;
                record.lines_data.push_back(line);
            }
            stored->AddLocation(std::move(record));
        }
        return stored;
    }

    // Returns false without letting time pass when the button refuses the tap. After an accepted
    // tap, 1.1 s is enough for the animation to end; true does not mean that the purchase went
    // through.
    bool PressAndWait(BuyMineButton* button) {
        if (!Press(button)) return false;
        Seconds(1.1);
        return true;
    }

    // Covers all thirty slots, bought or not, so a test can show that a manager on a slot without
    // a shaft adds nothing.
    void PlaceManagersOnAllShafts() {
        for (int i = 0; i < 30; ++i) m_Managers.placed.insert(LineKey::Mine(i));
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& sent : m_Analytics.sent) names.push_back(sent.name);
        return names;
    }

    FakeWallet m_Wallet;
    FakeHardWallet m_Hard;
    FakeManagers m_Managers;
    FakePassiveBoosts m_Passive;
    FakeCards m_Cards;
    FakePrestige m_Prestige;
    FakeResearchBoosts m_Research;
    FakeAnalytics m_Analytics;
    FakeBalance m_Balance;
    FakeViewCollector m_Views;
    FakeCardsCollection m_CardsCollection;
    NoTables m_Tables;
    CoreGameplay::ShaftHardPrice::ShaftHardPriceController* m_HardPrices = nullptr;
    std::map<LocationKey, std::shared_ptr<LocationConfig>> m_LocationConfigs;
    // This and m_Fakes hold what was provided. They come after the fakes, so they are destroyed
    // before the objects they refer to.
    std::vector<engine::Subscription> m_Provided;
    testing_support::FakeBeans m_Fakes;
    MinesScene m_Scene;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(MinesControllerTest, ANewLocationSellsShaftsForSoftAndHardCurrencyWithABarrierAfterEveryFifth) {
    Start();
    EXPECT_EQ(Mines()->MinesCount(), 0);
    EXPECT_EQ(Hollin::Beans::Find<IMinesState>(), Mines());
    EXPECT_EQ(Mines()->GetMine(0), nullptr);
    // The block stands at the first slot and sells shaft 1 at its table cost.
    EXPECT_TRUE(m_Scene.block->ButtonsShown());
    EXPECT_EQ(m_Scene.block->GetGameObject()->GetPosition().y, 0);
    EXPECT_EQ(m_Scene.block->SoftPrice(), BigIntegerWrapper(10));
    EXPECT_EQ(m_Scene.block->HardPrice(), BigIntegerWrapper(5));
    EXPECT_EQ(m_Scene.soft->PriceText(), "10");
    EXPECT_FALSE(m_Scene.soft->EnoughMoney());

    // Too little money: the shortage popup, and nothing else.
    ASSERT_TRUE(Press(m_Scene.soft));
    EXPECT_EQ(m_Wallet.shortages, 1);
    EXPECT_FALSE(m_Scene.block->Animating());

    // Enough for the whole run to thirty shafts: soft prices climb by 10 a shaft, at most 10 + 20
    // + ... + 300 = 4650, and the hard purchases come to 20 + 5 x 100 = 520.
    m_Wallet.money = BigIntegerWrapper(100000);
    m_Hard.money = BigIntegerWrapper(1000);
    int added = 0;
    auto listening = Mines()->OnMineAdded().Subscribe([&](int) { ++added; });
    ASSERT_TRUE(Press(m_Scene.soft));
    // During the animation the block is hidden and nothing is bought yet.
    EXPECT_FALSE(m_Scene.block->ButtonsShown());
    EXPECT_FALSE(m_Scene.soft->Interactable());
    EXPECT_FALSE(Press(m_Scene.soft));
    EXPECT_EQ(Mines()->MinesCount(), 0);
    Seconds(1.1);
    EXPECT_EQ(Mines()->MinesCount(), 1);
    EXPECT_EQ(m_Wallet.charged, std::vector<BigIntegerWrapper>{BigIntegerWrapper(10)});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Mine_up", "Shaft1", "shaft_open"}));
    EXPECT_EQ(m_Analytics.sent[2].parameters["currency"], "soft");
    EXPECT_EQ(m_Analytics.sent[2].parameters["mine_id"], "0.0");
    EXPECT_TRUE(m_Scene.shafts[0]->Active());
    EXPECT_EQ(m_Scene.shafts[0]->LineData(), Mines()->LocalData()->lines_data[0]);
    // An id past the last shaft gives the last shaft, so 7 returns shaft 0 here; with no shafts at
    // all the answer was null.
    EXPECT_EQ(Mines()->GetMine(7), m_Scene.shafts[0]);
    // The block moved one slot down and offers shaft 2.
    EXPECT_TRUE(m_Scene.block->ButtonsShown());
    EXPECT_EQ(m_Scene.block->GetGameObject()->GetPosition().y, -3);
    EXPECT_EQ(m_Scene.block->SoftPrice(), BigIntegerWrapper(20));
    EXPECT_EQ(m_Scene.block->HardPrice(), BigIntegerWrapper(20));

    // Shafts 2 to 5, the second with hard currency.
    ASSERT_TRUE(PressAndWait(m_Scene.hard));
    EXPECT_EQ(m_Hard.charged, std::vector<BigIntegerWrapper>{BigIntegerWrapper(20)});
    EXPECT_EQ(m_Hard.spentOn, std::vector<std::string>{"mine/nothing"});
    EXPECT_EQ(m_Analytics.sent.back().parameters["currency"], "hard");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PressAndWait(m_Scene.soft));
    EXPECT_EQ(Mines()->MinesCount(), 5);
    EXPECT_EQ(added, 5);
    // The barrier under shaft 5 closes the location.
    EXPECT_TRUE(Mines()->BlockActive());
    EXPECT_FALSE(m_Scene.block->ButtonsShown());
    EXPECT_FALSE(Press(m_Scene.soft));

    // Each opened barrier lets five more be bought, up to thirty.
    for (int block = 1; block < 6; ++block) {
        // Opening a barrier has to show the buttons at once, with no frame in between. The last
        // round ends at 5 x 6 = 30 shafts, where no further barrier stands and the block has
        // nothing left to sell.
        m_Blockers.Open();
        EXPECT_TRUE(m_Scene.block->ButtonsShown()) << block;
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(PressAndWait(i == 2 ? m_Scene.hard : m_Scene.soft)) << block << " " << i;
        EXPECT_EQ(Mines()->MinesCount(), 5 * (block + 1));
    }
    EXPECT_EQ(Mines()->MinesCount(), 30);
    EXPECT_FALSE(Mines()->BlockActive());
    EXPECT_FALSE(m_Scene.block->ButtonsShown());
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Mines()->LocalData()->lines_data[static_cast<std::size_t>(i)]->id, i);
    // Called past the buttons, which are hidden by now: the limit of thirty has to hold in the
    // controller itself.
    Mines()->AddMine();
    EXPECT_EQ(Mines()->MinesCount(), 30);
}

TEST_F(MinesControllerTest, AShaftPurchaseAndItsUpgradeAreJournalledByTheAnalyticsFacade) {
    // The journal is not tied to the fixture, so it is emptied here and again at the end to keep
    // events from passing between tests.
    services::AnalyticsSdks::Reset();
    auto* facade = engine::GameObject::Create("Analytics")->AddComponent<Analytics::AnalyticEvents>();
    auto provided = Hollin::Beans::Provide<services::IAnalyticEvents>(facade);
    Start();
    m_Wallet.money = BigIntegerWrapper(100000);
    ASSERT_TRUE(Press(m_Scene.soft));
    Seconds(1.1);
    ASSERT_EQ(Mines()->MinesCount(), 1);
    // GetMine gives the last shaft for a larger id, here the only one. Its stored level goes from
    // 0 to 2, which analytics reports as 3.
    Mines()->GetMine(7)->BuyUpgrade(2);

    std::vector<std::string> names;
    const auto events = production_tests::JournalledEvents();
    for (const auto& event : events) names.push_back(event["event"]);
    ASSERT_EQ(names, (std::vector<std::string>{"Mine_up", "Shaft1", "shaft_open", "Shaft0", "Mine_up"}));
    // A new shaft reports level 1; the upgrade its new level, each with the location's place.
    const nlohmann::json bought = events[0]["parameters"];
    EXPECT_EQ(bought["Shaft_id"], 1);
    EXPECT_EQ(bought["Level"], 1);
    EXPECT_EQ(bought["Type"], "mine");
    for (const char* field : {"Mine_Id", "Mine_type", "Prestige"}) EXPECT_TRUE(bought.contains(field)) << field;
    EXPECT_EQ(events[2]["parameters"]["currency"], "soft");
    EXPECT_EQ(events[3]["parameters"]["UpgradeMultiply"], 2);
    EXPECT_EQ(events[4]["parameters"]["Level"], 3);
    EXPECT_EQ(events[4]["parameters"]["Shaft_id"], 1);
    services::AnalyticsSdks::Reset();
}

TEST_F(MinesControllerTest, PurchasesChargeTheShownPriceOrNothing) {
    Start();
    // A hard tap short of the price offers the missing amount.
    m_Hard.money = BigIntegerWrapper(2);
    ASSERT_TRUE(Press(m_Scene.hard));
    EXPECT_EQ(m_Hard.missing, std::vector<BigIntegerWrapper>{BigIntegerWrapper(3)});
    EXPECT_EQ(Mines()->MinesCount(), 0);

    // A passive shaft-cost boost lowers the soft price, to nothing above 1.
    m_Passive.boosts[PassiveBoostType::ReducedCoastShaft] = 0.3f;
    Mines()->ValidateBuyBlock();
    EXPECT_EQ(m_Scene.block->SoftPrice(), BigIntegerWrapper(7));
    m_Passive.boosts[PassiveBoostType::ReducedCoastShaft] = 1.2f;
    Mines()->ValidateBuyBlock();
    EXPECT_EQ(m_Scene.block->SoftPrice(), BigIntegerWrapper(0));
    m_Passive.boosts.clear();
    Mines()->ValidateBuyBlock();

    // Money spent while the animation plays: the purchase is refused, not given away.
    m_Wallet.money = BigIntegerWrapper(10);
    ASSERT_TRUE(Press(m_Scene.soft));
    // The balance is checked again when the animation ends, not just at the tap: 10 covered the
    // price then, 4 does not now. The refusal shows the shortage popup once and brings the buttons
    // back.
    m_Wallet.money = BigIntegerWrapper(4);
    Seconds(1.1);
    EXPECT_EQ(Mines()->MinesCount(), 0);
    EXPECT_TRUE(m_Wallet.charged.empty());
    EXPECT_EQ(m_Wallet.shortages, 1);
    EXPECT_TRUE(m_Scene.block->ButtonsShown());

    // On the event island the analytics of the purchase are left out, but not "Mine_up".
    m_Locations.current = {Island::EventLocation, Location::Location1};
    m_LocationConfigs[m_Locations.current] = MakeLocation(m_Locations.current);
    Mines()->LocationChanged(m_Locations.current);
    Mines()->AfterLocationChanged(m_Locations.current);
    m_Wallet.money = BigIntegerWrapper(100);
    m_Analytics.sent.clear();
    ASSERT_TRUE(PressAndWait(m_Scene.soft));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"Mine_up"});
}

TEST_F(MinesControllerTest, TheFirstCountAfterASwitchDropsAShaftBelowAClosedBarrier) {
    constexpr LocationKey kSix{Island::Island2, Location::Location1};
    constexpr LocationKey kFive{Island::Island2, Location::Location2};
    constexpr LocationKey kEleven{Island::Island2, Location::Location3};
    Start(Stored({{kHere, 0}, {kSix, 6}, {kFive, 5}, {kEleven, 11}}));
    struct Case {
        LocationKey key;
        int opened, count;
    };
    // With no barrier opened 5 shafts are allowed, with one opened 10: six become 5, five stay,
    // eleven become 10. The repeated last case shows that a record already cut loses no further
    // shaft.
    for (const Case& c : {Case{kSix, 0, 5}, Case{kFive, 0, 5}, Case{kEleven, 1, 10}, Case{kEleven, 1, 10}}) {
        m_Locations.current = c.key;
        m_LocationConfigs[c.key] = MakeLocation(c.key);
        m_Blockers.opened = c.opened;
        Mines()->LocationChanged(c.key);
        Mines()->AfterLocationChanged(c.key);
        EXPECT_EQ(Mines()->MinesCount(), c.count) << c.key.ToString();
        EXPECT_EQ(Mines()->GetCountOpenShaftInMine(c.key), c.count);
        EXPECT_EQ(Mines()->GetActiveMinesAtLocation(c.key), c.count);
    }
    // A barrier under the last shaft hides the block.
    EXPECT_TRUE(Mines()->BlockActive());
    EXPECT_FALSE(m_Scene.block->ButtonsShown());
    EXPECT_EQ(Mines()->GetCountOpenShaftInMine({Island::Island6, Location::Location5}), 0);
}

TEST_F(MinesControllerTest, BaseProductivityCountsShaftsWithManagersWithEachLocationsOwnTables) {
    Start(Stored({{kHere, 3}, {kThere, 2}}));
    EXPECT_EQ(Mines()->MinesCount(), 3);
    // Without managers nothing counts.
    EXPECT_EQ(Mines()->GetProductivity(kHere), BigIntegerWrapper(0));
    // Shafts 0 and 2 count and shaft 1 adds nothing: 2 shafts x 3 miners x 12 / 6 s = 12 per
    // second.
    m_Managers.placed = {LineKey::Mine(0), LineKey::Mine(2)};
    // 3 miners, cargo 12 per 6 s cycle: 6 per second and shaft.
    EXPECT_EQ(Mines()->GetProductivity(kHere), BigIntegerWrapper(12));
    EXPECT_EQ(Mines()->GetCurrentMineProductivity(2), BigIntegerWrapper(6));
    EXPECT_EQ(Mines()->GetCurrentMineProductivity(1), BigIntegerWrapper(0));
    // The other location's tables carry twice the cargo: 12 per second and shaft.
    PlaceManagersOnAllShafts();
    EXPECT_EQ(Mines()->GetProductivity(kThere), BigIntegerWrapper(24));
    EXPECT_EQ(Mines()->GetProductivity({Island::Island3, Location::Location1}), BigIntegerWrapper(0));
    // The other location's balance row (walking, digging and cargo x2), not the active one's.
    m_Balance.production[kThere] = 2;
    // The 6 s cycle is 2 s of digging and 4 s of walking. Twice the cargo at twice the digging
    // speed still takes 2 s, while walking drops to 2 s: 3 x 48 / 4 = 36 a shaft, 72 for two. The
    // active location now has managers on its three shafts, 3 x 6 = 18, and takes nothing from the
    // other's row.
    EXPECT_EQ(Mines()->GetProductivity(kThere), BigIntegerWrapper(72));
    EXPECT_EQ(Mines()->GetProductivity(kHere), BigIntegerWrapper(18));
}

// The cards' and prestige's line bonus each multiply a shaft's cargo and digging speed: the
// shafts' own values and the count of a location's rate take both.
TEST_F(MinesControllerTest, TheCardsAndPrestigeLineBonusesRaiseTheShaftsAndTheirRate) {
    Start(Stored({{kHere, 2}}));
    m_Managers.placed = {LineKey::Mine(0), LineKey::Mine(1)};
    ASSERT_EQ(Mines()->GetProductivity(kHere), BigIntegerWrapper(12));
    const ProductionParamsUnit& unit = *Mines()->GetMine(0)->ParametresUnit();
    const int level = Mines()->GetLevelAtLine(0);
    const double cargo = unit.GetParamValue(ProdParamType::CargoAmount, level, LineKey::Mine(0));
    // The bonuses multiply: 2 x 1.5 = 3. Cargo and digging speed both triple, so the cycle stays
    // at 6 s; each shaft goes from 6 to 3 x 36 / 6 = 18 per second, and the two give 36.
    m_Cards.bonus = 2;
    m_Prestige.bonus = 1.5f;
    // The unit fetched before the change answers with the new bonuses, so the value is worked out
    // at the read and not kept from the start.
    EXPECT_DOUBLE_EQ(unit.GetParamValue(ProdParamType::CargoAmount, level, LineKey::Mine(0)), cargo * 3);
    EXPECT_EQ(Mines()->GetProductivity(kHere), BigIntegerWrapper(36));
}

// The research lab's speeds are read for the count of a location's rate as it stands at each
// count, and every shaft takes them: digging and walking twice as fast doubles each shaft.
TEST_F(MinesControllerTest, TheResearchedSpeedsRaiseEveryShaftInTheRate) {
    Start(Stored({{kHere, 3}}));
    m_Managers.placed = {LineKey::Mine(0), LineKey::Mine(1), LineKey::Mine(2)};
    ASSERT_EQ(Mines()->GetProductivity(kHere), BigIntegerWrapper(18));
    // Digging falls from 2 s to 1 s and, with the next line, walking from 4 s to 2 s: 3 x 12 / 3 =
    // 12 per second a shaft, 36 for three.
    m_Research.boosts[{TypeBoostInteract::WorkSpeed, ProductionGroup::Mine}] = 1.0f;
    m_Research.boosts[{TypeBoostInteract::MoveSpeed, ProductionGroup::Mine}] = 1.0f;
    // The lift's research is not the shafts'.
    m_Research.boosts[{TypeBoostInteract::LoadCapacity, ProductionGroup::Lift}] = 4.0f;
    EXPECT_EQ(Mines()->GetProductivity(kHere), BigIntegerWrapper(36));
    m_Research.boosts.clear();
    EXPECT_EQ(Mines()->GetProductivity(kHere), BigIntegerWrapper(18));
}

TEST_F(MinesControllerTest, PrestigeEmptiesTheLocationAndTheBlockOffersShaftOneAgain) {
    Start(Stored({{kHere, 3}, {kThere, 4}}));
    m_Wallet.money = BigIntegerWrapper(1000);
    // Resetting a location that is not active empties its record and leaves the active shafts
    // alone.
    Mines()->ResetPrestige(kThere);
    EXPECT_EQ(Mines()->GetCountOpenShaftInMine(kThere), 0);
    EXPECT_EQ(Mines()->MinesCount(), 3);

    Mines()->ResetPrestige(kHere);
    EXPECT_EQ(Mines()->MinesCount(), 0);
    // The first slot's object stays active without a shaft, while GetMine gives null, so Active on
    // the object does not tell whether a shaft was bought.
    EXPECT_TRUE(m_Scene.shafts[0]->Active());
    EXPECT_FALSE(m_Scene.shafts[1]->Active());
    EXPECT_EQ(Mines()->GetMine(0), nullptr);
    EXPECT_TRUE(m_Scene.block->ButtonsShown());
    EXPECT_EQ(m_Scene.block->SoftPrice(), BigIntegerWrapper(10));
    EXPECT_EQ(m_Scene.block->GetGameObject()->GetPosition().y, 0);
    PlaceManagersOnAllShafts();
    EXPECT_EQ(Mines()->GetProductivity(kHere), BigIntegerWrapper(0));
    ASSERT_TRUE(PressAndWait(m_Scene.soft));
    EXPECT_EQ(Mines()->LocalData()->lines_data[0]->level, 0);
}

TEST_F(MinesControllerTest, TheSaveComesBackAndADamagedOneIsRepaired) {
    Start(Stored({{kHere, 2}, {kThere, 1}}));
    // Stored gave shaft 1 level 1. Another level and a filled container show that the save takes
    // the present state, not what was loaded.
    Mines()->LocalData()->lines_data[1]->level = 7;
    Mines()->GetMine(1)->SetContainerAmount(BigIntegerWrapper(123456789));
    nlohmann::json fields;
    Mines()->GetSave()->WriteFields(fields);

    auto loaded = std::make_unique<GlobalData<MinesData>>();
    loaded->ReadFields(fields);
    // A bare controller, with no scene or wiring: Load and the counts by location must work on the
    // data alone.
    MinesController other;
    other.Load(std::move(loaded));
    ASSERT_EQ(other.GetCountOpenShaftInMine(kHere), 2);
    EXPECT_EQ(other.GetCountOpenShaftInMine(kThere), 1);
    const MinesData* here = other.GetGlobalData()->GetLocationData(kHere);
    EXPECT_EQ(here->lines_data[1]->level, 7);
    EXPECT_EQ(here->lines_data[1]->ContainerAmount(), BigIntegerWrapper(123456789));
    EXPECT_EQ(here->lines_data[0]->characters_customization.size(), 3u);

    // Entries out of order and more than thirty.
    fields["datas"][0]["lines_data"][0]["id"] = 9;
    // The copies all carry id 0. With the first entry they make 41, cut to 30 and numbered by
    // position, so the last is 29; the id of 9 above becomes 0 in the same way.
    for (int i = 0; i < 40; ++i) fields["datas"][1]["lines_data"].push_back(fields["datas"][1]["lines_data"][0]);
    auto damaged = std::make_unique<GlobalData<MinesData>>();
    damaged->ReadFields(fields);
    m_Log.Clear();
    other.Load(std::move(damaged));
    EXPECT_EQ(other.GetGlobalData()->GetLocationData(kHere)->lines_data[0]->id, 0);
    EXPECT_EQ(other.GetCountOpenShaftInMine(kThere), 30);
    EXPECT_EQ(other.GetGlobalData()->GetLocationData(kThere)->lines_data[29]->id, 29);
    EXPECT_EQ(m_Log.Errors().size(), 2u);

    // Without a file: one empty record of the first location.
    other.Load(nullptr);
    EXPECT_EQ(other.GetGlobalData()->Datas().size(), 1u);
    EXPECT_EQ(other.GetCountOpenShaftInMine(kHere), 0);
}

TEST_F(MinesControllerTest, ManagerEffectsUpgradesAndCardsReachTheShafts) {
    Start(Stored({{kHere, 2}}));
    const ProductionEffect faster(EffectSource::Manager, ProdParamType::RssPerSec, EffectInfluence::Big, 2);
    // The same effect goes out for shaft 1 and for the lift. Shaft 1 ends at 2 and shaft 0 stays
    // at 1, so both the group and the id of the line are followed.
    m_Managers.activated.Invoke(LineKey::Mine(1), &faster);
    m_Managers.activated.Invoke(LineKey::Lift(), &faster);
    EXPECT_DOUBLE_EQ(Mines()->GetMine(1)->ParametresUnit()->GetParamMul(ProdParamType::RssPerSec), 2);
    EXPECT_DOUBLE_EQ(Mines()->GetMine(0)->ParametresUnit()->GetParamMul(ProdParamType::RssPerSec), 1);
    EXPECT_EQ(Mines()->GetAllEffects().size(), 2u);
    m_Managers.ended.Invoke(LineKey::Mine(1), &faster, "");
    EXPECT_DOUBLE_EQ(Mines()->GetMine(1)->ParametresUnit()->GetParamMul(ProdParamType::RssPerSec), 1);

    // A placed manager starts the idle miners.
    m_Managers.placed.insert(LineKey::Mine(0));
    m_Managers.placedChanged.Invoke(LineKey::Mine(0), true);
    Frames(5);
    EXPECT_FALSE(Mines()->GetMine(0)->Workers().front()->IsIdle());

    // A shaft upgrade is the controller's upgrade.
    std::vector<std::pair<int, int>> upgrades;
    auto listening = Mines()->OnUpgraded().Subscribe([&](int shaft, int level) { upgrades.emplace_back(shaft, level); });
    m_Wallet.money = BigIntegerWrapper(1000);
    m_Analytics.sent.clear();
    // Shaft 1 was stored at level 1, so two more levels make 3. The event carries the id and level
    // as stored, (1, 3), while analytics gets each one higher, 2 and 4.
    Mines()->GetMine(1)->BuyUpgrade(2);
    EXPECT_EQ(upgrades, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(Mines()->GetLevelAtLine(1), 3);
    // An id past the thirty slots gives -1 and logs a message instead of reading beyond the list.
    EXPECT_EQ(Mines()->GetLevelAtLine(30), -1);
    EXPECT_TRUE(m_Log.Contains("MinesController >>> wrong line if 30"));
    ASSERT_FALSE(m_Analytics.sent.empty());
    EXPECT_EQ(m_Analytics.sent.back().name, "Mine_up");
    EXPECT_EQ(m_Analytics.sent.back().parameters["Shaft_id"], 2);
    EXPECT_EQ(m_Analytics.sent.back().parameters["Level"], 4);

    // A new card of the shafts dresses every miner anew; a card of another group does nothing.
    int swaps = 0;
    auto swapping = Mines()->OnSwapsCard.Subscribe([&] { ++swaps; });
    m_CardsCollection.selected.Invoke(CharacterKey{ProductionGroup::Lift, 2, Sex::Female});
    EXPECT_EQ(swaps, 0);
    // Set before the event, because the looks are made anew while it is handled: no frame runs
    // before they are checked. OnSwapsCard is raised once for the card, not once for each of the
    // two shafts.
    m_Cards.sex = Sex::Female;
    m_CardsCollection.levelled.Invoke(CharacterKey{ProductionGroup::Mine, 2, Sex::Female});
    EXPECT_EQ(swaps, 1);
    for (int id : {0, 1})
        for (const CharacterData& look : Mines()->LocalData()->lines_data[static_cast<std::size_t>(id)]->characters_customization)
            EXPECT_EQ(look.sex, Sex::Female);
}

TEST_F(MinesControllerTest, AnUpgradeOfASlotNotYetBoughtChangesNothing) {
    // Plenty of money, so that a lack of it cannot be what stops the upgrade.
    m_Wallet.money = BigIntegerWrapper(1000000);
    Start(Stored({{kHere, 1}}));
    ASSERT_EQ(Mines()->MinesCount(), 1);
    // The slot below the last shaft has its table (the buy block offers it) but no record.
    MineLine* slot = Mines()->all_mines[1].Get();
    ASSERT_NE(slot, nullptr);
    const BigIntegerWrapper before = m_Wallet.money;
    slot->BuyUpgrade(5);
    // Both ways of upgrading have to refuse without charging, as the unchanged balance shows.
    slot->BuyUpgradeCheart(5);
    EXPECT_EQ(m_Wallet.money, before);
    EXPECT_EQ(Mines()->MinesCount(), 1);
    EXPECT_EQ(Mines()->GetMine(0)->Level(), 0);
}

}  // namespace
