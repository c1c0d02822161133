// The worker cards on a small catalogue of our own: levels from copies, the last level, the
// line and passive bonuses as production reads them, the choice of a card, saves from other
// catalogues, chests and the shipped catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../ProgressionTestSupport.h"
#include "EngineFixture.h"
#include "SaveRoundTrip.h"
#include "FakeBeans.h"
#include "IncomeNeighbours.h"
#include "ShaftTestSupport.h"
#include "core/Hollin/Beans.h"
#include "core/RandomSource.h"
#include "production/Characters/CharacterController.h"
#include "production/Characters/FigureTemplate.h"
#include "production/ProductionMaster.h"
#include "production/ProductionParamsUnit.h"
#include "production/Views/AssetJson.h"
#include "production/Views/ViewAssets.h"
#include "progression/Cards/CardRewardCollector.h"
#include "progression/Cards/CardsController.h"
#include "progression/Cards/ICardsWindow.h"

namespace cards_controller_tests_file {

// Level rows [level, treshold, value, bonus_value]; level 3 is the last.
const char* kCatalogue = R"({
  "levels": {"t": [[0, 1, 1.0, 1.0], [1, 5, 1.5, 1.1], [2, 10, 2.0, 1.2], [3, 3, 2.5, 1.3]]},
  "configs": [
    {"card_id": 0, "group": "Mine", "id": 1, "sex": "Male", "card_name": "n0", "preview": "p0", "rarity": "Common", "levels_config": "t"},
    {"card_id": 1, "group": "Mine", "id": 2, "sex": "Female", "card_name": "n1", "preview": "p1", "rarity": "Legendary", "bonus_type": "TotalIncome", "levels_config": "t"},
    {"card_id": 2, "group": "Lift", "id": 1, "sex": "Male", "card_name": "n2", "preview": "p2", "rarity": "Common", "bonus_type": "TotalIncome", "levels_config": "t"},
    {"card_id": 3, "group": "Lift", "id": 2, "sex": "Female", "card_name": "n3", "preview": "p3", "rarity": "Rare", "levels_config": "t"},
    {"card_id": 4, "group": "Trade", "id": 1, "sex": "Male", "card_name": "n4", "preview": "p4", "rarity": "Common", "levels_config": "t"}
  ]})";

// The window reduced to two public members: a test raises `selected` to play a click on a card,
// and `redrawn` notes in order which groups the controller asked to have shown again.
class FakeWindow final : public ICardsWindow {
public:
    engine::Event<CardDescription*>& OnCardSelectedEvent() override { return selected; }
    ICardsWindow& SelectGroup(ProductionGroup group) override {
        redrawn.push_back(group);
        return *this;
    }
    engine::Event<CardDescription*> selected;
    std::vector<ProductionGroup> redrawn;
};

class CardsControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Fakes.Add<ICardsWindow>(m_FakeWindow);
    }
    // Containers are let go before the base fixture tears down, the reverse of the order in which
    // they came up.
    void TearDown() override {
        m_Contexts.clear();
        EngineTest::TearDown();
    }

    // A controller on the small catalogue with `save` (none: a new player), started up.
    CardsController& Make(std::unique_ptr<Data> save = nullptr) {
        auto* cards = progression_tests::Make<CardsController>("Cards");
        // The catalogue is set by hand ahead of PreInit, Load and Initing, so each of these steps
        // already sees the five cards. Load comes before Initing, which therefore starts from the
        // saved cards or, with a null save, from a new player's.
        cards->config = BigCardConfig::FromJson(nlohmann::json::parse(kCatalogue), "test catalogue");
        cards->PreInit();
        cards->Load(std::move(save));
        m_Contexts.push_back(progression_tests::Wire({cards}));
        cards->Initing();
        return *cards;
    }
    // Reads the saved list rather than the descriptions, so entries that the catalogue does not
    // know show up as well. Position i belongs to card_id i in all the data used here.
    static std::vector<int> Levels(const CardsController& cards) {
        std::vector<int> levels;
        for (const CardData& card : cards.GetData()->cards) levels.push_back(card.level);
        return levels;
    }

    FakeWindow m_FakeWindow;
    // The window as a bean of each controller's container; declared after it, which it borrows.
    testing_support::FakeBeans m_Fakes;
    std::vector<std::shared_ptr<Hollin::ApplicationContext>> m_Contexts;
};

// Cards 0, 2 and 4 have figure id 1 in Mine, Lift and Trade: they start at level 1, the other two
// at level 0. The expected bonus is the last column of level row 1, taken once for card 2; a card
// without bonus_type leaves the product as it is.
TEST_F(CardsControllerTest, ANewPlayerOwnsTheFirstCardOfEachGroupActiveAndItsBonusCardsMakeThePassiveBonus) {
    CardsController& cards = Make();
    EXPECT_EQ(Levels(cards), (std::vector<int>{1, 0, 1, 0, 1}));
    const ActiveCardsBox& active = cards.GetData()->active_cards;
    EXPECT_EQ(std::vector<int>({active.active_miner, active.active_lifter, active.active_trader}), (std::vector<int>{0, 2, 4}));
    // Only the lift's first card carries a bonus type.
    EXPECT_FLOAT_EQ(cards.GetPassiveBonus(), 1.1f);
    // The starting cards do not count as received cards; one copy through AddCardProgress is
    // enough to turn the answer.
    EXPECT_FALSE(cards.CheckGetCards());
    cards.AddCardProgress(*cards.GetDescription(0), 1);
    EXPECT_TRUE(cards.CheckGetCards());
}

// Progress counts copies towards the threshold in the row of the present level, and passing a
// level uses that many up. A locked card is on row 0 with threshold 1, so of 3 copies one opens it
// and 2 stay as progress. Of 1000 copies, 1 + 5 + 10 are used on the way to level 3, where the
// rest is cut to that row's 3.
TEST_F(CardsControllerTest, CopiesCarryAcrossLevelsAsTheTableSaysAndStopAtTheLastLevel) {
    struct Case {
        const char* name;
        int card, level, progress, copies;
        int endLevel, endProgress, levelUpEvents;
    };
    const std::vector<Case> cases{
        // 3 close level 1, 10 close level 2, 1 is left on level 3.
        {"several levels at once", 0, 1, 2, 14, 3, 1, 2},
        {"short of the threshold", 0, 1, 2, 2, 1, 4, 0},
        {"exactly the threshold", 0, 1, 0, 5, 2, 0, 1},
        {"a locked card keeps the rest as progress", 1, 0, 0, 3, 1, 2, 0},
        // The last level fills up to its threshold and takes nothing more.
        {"at the last level", 0, 3, 1, 50, 3, 3, 0},
        {"through the whole table", 3, 0, 0, 1000, 3, 3, 0},
        {"no copies", 0, 1, 2, 0, 1, 2, 0},
        {"a negative count", 0, 1, 2, -4, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardsController& cards = Make();
        CardDescription& desc = *cards.GetDescription(c.card);
        // The state is written straight into the description before anyone listens, so the counts
        // below come from AddCardProgress alone.
        desc.SetLevel(c.level);
        desc.SetProgress(c.progress);
        int levelUps = 0, added = 0;
        // Expected once for each level gained, not once per call: the first case goes from level 1
        // to 3 in one call and counts two.
        auto up = cards.OnCardLevelUp().Subscribe([&](CharacterKey key) {
            EXPECT_EQ(key, desc.Config().key);
            ++levelUps;
        });
        auto grant = cards.OnCardsAdded().Subscribe([&] { ++added; });
        const CardProgressResult result = cards.AddCardProgress(desc, c.copies);
        EXPECT_EQ(desc.Level(), c.endLevel);
        EXPECT_EQ(desc.Progress(), c.endProgress);
        // Only the active card of a group (card 0 here) reports its levels.
        EXPECT_EQ(levelUps, c.levelUpEvents);
        // The event goes out for zero and negative counts too, although those change nothing.
        EXPECT_EQ(added, 1);
        EXPECT_EQ(result.StartLevel, c.level);
        EXPECT_EQ(result.StartCount, c.progress);
        EXPECT_EQ(result.HasLevelUp(), c.endLevel > c.level);
        EXPECT_EQ(result.NewCard(), c.level == 0 && c.progress == 0);
        // Maxed looks at the level and not at the progress: the first case ends with 1 of 3 copies
        // on the last level and is maxed already.
        EXPECT_EQ(desc.Maxed(), c.endLevel == 3);
    }
}

// The real controller sits among faked neighbours as one of the unit's bonus sources, so the
// factors 1.5 and 2.0 can be traced to card 0, the active card of Mine.
TEST_F(CardsControllerTest, TheActiveCardsLineBonusReachesTheLinesMiningSpeedAndCargoOnly) {
    using namespace shaft_tests;
    CardsController& cards = Make();
    FakePassiveBoosts passive;
    FakePrestige prestige;
    FakeHandlers handlers;
    FakeBalance balance;
    FakeEquipment equipment;
    FakeSuperManagers superManagers;
    FakeAchievements achievements;
    // cost, walk, rss, cargo, workers
    ProductionParamsUnit unit(MakeTable({{0, 2, 5, 10, 3}, {20, 4, 6, 12, 4}}), nullptr, ProductionGroup::Mine, &balance, &equipment,
                              &superManagers, &achievements, {&passive, &cards, &prestige, &handlers});
    // Level 1 is the table's second row, as rows count from 0: rss 6 and cargo 12, which level 1
    // of card 0 turns into 9 and 18.
    auto value = [&](ProdParamType type) { return unit.GetParamValue(type, 1, LineKey::Mine(0)); };
    EXPECT_DOUBLE_EQ(value(ProdParamType::RssPerSec), 6 * 1.5);
    EXPECT_DOUBLE_EQ(value(ProdParamType::CargoAmount), 12 * 1.5);
    EXPECT_DOUBLE_EQ(value(ProdParamType::MoveTime), 4);
    // A level more on the active card raises both at once.
    cards.AddCardProgress(*cards.GetDescription(0), 5);
    // The five copies just added are exactly the threshold of level 1, so the card's value is now
    // that of row 2. The unit was not rebuilt, so it must read the factor afresh.
    EXPECT_DOUBLE_EQ(value(ProdParamType::RssPerSec), 6 * 2.0);
    EXPECT_DOUBLE_EQ(value(ProdParamType::CargoAmount), 12 * 2.0);
    EXPECT_DOUBLE_EQ(value(ProdParamType::WorkersCount), 4);
}

TEST_F(CardsControllerTest, ThePassiveBonusOfTheActiveCardsMultipliesTheIncomeOfEveryLocation) {
    CardsController& cards = Make();
    production_tests::IncomeNeighbours neighbours;
    testing_support::FakeBeans fakes;
    neighbours.GiveAllBut<ICardsCollection>(fakes);
    auto* master = testing_support::MakeRegistered<ProductionMaster>("ProductionMaster");
    // Wired a second time, now next to the production master; Make has already run the
    // controller's start-up. The container is declared after the fakes and so goes away before
    // them.
    auto context = progression_tests::Wire({&cards, neighbours.HardPrices(), master});
    const LocationKey first{Island::Island1, Location::Location1}, other{Island::Island3, Location::Location2};
    EXPECT_DOUBLE_EQ(master->GetLocationConstantBonuses(first), cards.GetPassiveBonus());
    EXPECT_NEAR(master->GetLocationConstantBonuses(other), 1.1, 1e-6);
    // The legendary shaft card, owned and chosen, adds its own bonus to the lift's.
    cards.AddCardProgress(*cards.GetDescription(1), 1);
    m_FakeWindow.selected.Invoke(cards.GetDescription(1));
    EXPECT_NEAR(master->GetLocationConstantBonuses(other), 1.1 * 1.1, 1e-6);
    // A lift card without a bonus type takes the lift's away.
    m_FakeWindow.selected.Invoke(cards.GetDescription(3));
    EXPECT_NEAR(master->GetLocationConstantBonuses(first), 1.1, 1e-6);
}

// A click travels from the window's event to the controller, which changes the active card, raises
// OnCardSelected and asks the window to show that one group again. Card 1 is still locked here:
// the choice does not wait for it to be opened.
TEST_F(CardsControllerTest, ChoosingACardInTheWindowMakesItTheGroupsCardAndDressesItsWorkers) {
    CardsController& cards = Make();
    EXPECT_EQ(cards.GenerateCharacterData(ProductionGroup::Mine).sex, Sex::Male);
    std::vector<CharacterKey> selected;
    auto listen = cards.OnCardSelected().Subscribe([&](CharacterKey key) { selected.push_back(key); });
    m_FakeWindow.selected.Invoke(cards.GetDescription(1));
    EXPECT_EQ(cards.GetData()->active_cards.active_miner, 1);
    // The key carries the figure id within the group, not the card_id: card 1 is figure 2 of Mine.
    EXPECT_EQ(selected, (std::vector<CharacterKey>{{ProductionGroup::Mine, 2, Sex::Female}}));
    EXPECT_EQ(m_FakeWindow.redrawn, (std::vector<ProductionGroup>{ProductionGroup::Mine}));
    EXPECT_EQ(cards.GetActiveKey(ProductionGroup::Mine), (CharacterKey{ProductionGroup::Mine, 2, Sex::Female}));
    EXPECT_EQ(cards.GenerateCharacterData(ProductionGroup::Mine).sex, Sex::Female);
    // The other groups keep theirs.
    EXPECT_EQ(cards.GetActiveKey(ProductionGroup::Lift), (CharacterKey{ProductionGroup::Lift, 1, Sex::Male}));
}

// Loads two saves that do not fit the five known cards, one longer and one shorter. Entries are
// card_id, level and progress; active_cards names the miner, lifter and trader card in that order.
TEST_F(CardsControllerTest, ASaveFromAnotherCatalogueKeepsWhatThePlayerOwns) {
    // Seven saved cards against five known: the lift's active card is one the catalogue lost.
    auto larger = std::make_unique<CardsData>();
    larger->cards = {{0, 2, 3}, {1, 1, 0}, {2, 1, 4}, {3, 0, 0}, {4, 3, 1}, {5, 2, 2}, {6, 4, 0}};
    larger->active_cards = {1, 6, 4};
    CardsController& cards = Make(testing_support::RoundTrip(m_DataDir, *larger));
    // The two unknown cards keep their levels, even the 4 of card 6, which lies past the table's
    // last level 3: no table applies to them.
    EXPECT_EQ(Levels(cards), (std::vector<int>{2, 1, 1, 0, 3, 2, 4}));
    EXPECT_EQ(cards.GetDescription(0)->Progress(), 3);
    EXPECT_EQ(cards.GetDescription(5), nullptr);
    EXPECT_EQ(cards.GetGroupDescriptions(ProductionGroup::Lift).size(), 2u);
    EXPECT_EQ(cards.GetData()->active_cards.active_miner, 1);
    EXPECT_EQ(cards.GetData()->active_cards.active_lifter, 2);
    EXPECT_TRUE(m_Log.Contains("saved card 5 at position 5 is not in the catalogue"));
    EXPECT_TRUE(m_Log.Contains("saved card 6 at position 6 is not in the catalogue"));
    // The unknown entries stay in the save for a catalogue that knows them again.
    auto saved = cards.GetSave();
    EXPECT_EQ(dynamic_cast<CardsData&>(*saved).cards.size(), 7u);

    // Three saved cards: the rest join locked, a level past the table is brought into it, and
    // an active card of another group gives way to the group's first card.
    auto shorter = std::make_unique<CardsData>();
    shorter->cards = {{0, 9, 0}, {1, 0, 0}, {2, 1, -3}};
    shorter->active_cards = {0, 2, 0};
    CardsController& again = Make(testing_support::RoundTrip(m_DataDir, *shorter));
    // Level 9 becomes 3. Card 3 joins at level 0, but card 4 at level 1: it is the first card of
    // Trade, where the saved choice 0 is a Mine card and cannot stand.
    EXPECT_EQ(Levels(again), (std::vector<int>{3, 0, 1, 0, 1}));
    EXPECT_EQ(again.GetDescription(2)->Progress(), 0);
    EXPECT_EQ(again.GetData()->active_cards.active_trader, 4);
    EXPECT_FLOAT_EQ(again.GetActiveCardLineBonus(ProductionGroup::Mine), 2.5f);
}

// With an empty catalogue there is nothing to check the save against, so it has to pass through
// unchanged. Bonuses fall back to 1, which is neutral in a product, and GetActiveKey to the male
// figure 1 of the group asked for.
TEST_F(CardsControllerTest, WithoutACatalogueTheSavedCardsStayAndEveryGroupWorksWithoutABonus) {
    auto save = std::make_unique<CardsData>();
    save->cards = {{0, 3, 1}, {1, 2, 0}};
    save->active_cards = {1, 0, 0};
    auto* cards = engine::GameObject::Create("Cards")->AddComponent<CardsController>();
    cards->config = std::make_shared<BigCardConfig>();
    cards->PreInit();
    cards->Load(testing_support::RoundTrip(m_DataDir, *save));
    EXPECT_FLOAT_EQ(cards->GetActiveCardLineBonus(ProductionGroup::Mine), 1.0f);
    EXPECT_FLOAT_EQ(cards->GetPassiveBonus(), 1.0f);
    EXPECT_EQ(cards->GetActiveKey(ProductionGroup::Trade), (CharacterKey{ProductionGroup::Trade, 1, Sex::Male}));
    EXPECT_EQ(dynamic_cast<CardsData&>(*cards->GetSave()).cards.size(), 2u);
    EXPECT_EQ(dynamic_cast<CardsData&>(*cards->GetSave()).cards[0].level, 3);
}

// DecryptChest works out what a chest holds, and DecriptAndAppendCheast also gives it to the
// player. A chest is written as total copies, number of different cards and chance of a legendary,
// followed by the rarities with their weight as the last number.
TEST_F(CardsControllerTest, ChestsDrawTheirRaritiesAndTheirCopies) {
    CardsController& cards = Make();
    // A sure legendary, then one common and one rare first pick: three different cards.
    CheastConfig sure{6, 3, 100, {{RarityObject::Common, 0, 5}, {RarityObject::Rare, 0, 1}}};
    for (int run = 0; run < 20; ++run) {
        const auto drawn = cards.DecryptChest(sure);
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0].first->ID(), 1);
        EXPECT_EQ(drawn[0].second, 1);  // no weight for legendary: no extra copies
        int copies = 0;
        for (const auto& [card, count] : drawn) copies += count;
        EXPECT_EQ(copies, 6);
    }
    // Drawing changes no card; applying gives each drawn card its copies.
    EXPECT_EQ(Levels(cards), (std::vector<int>{1, 0, 1, 0, 1}));
    const auto results = cards.DecriptAndAppendCheast(sure);
    ASSERT_EQ(results.size(), 3u);
    // Results keep the order of the draw, with the legendary first, and its single copy meets the
    // threshold 1 of a locked card.
    EXPECT_TRUE(results[0].NewCard());
    EXPECT_EQ(cards.GetDescription(1)->Level(), 1);

    // The first picks already make the different cards: the rest are copies of them.
    CheastConfig picks{5, 1, 0, {{RarityObject::Common, 1, 1}}};
    const auto copies = cards.DecryptChest(picks);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].second, 5);
    EXPECT_EQ(copies[0].first->Config().rarity, RarityObject::Common);

    // A chest the catalogue cannot fill fails before any card changes.
    const std::vector<int> before = Levels(cards);
    CheastConfig broken{3, 1, 0, {{RarityObject::Zedo, 1, 1}}};
    EXPECT_THROW(cards.DecriptAndAppendCheast(broken), std::runtime_error);
    CheastConfig twice{3, 1, 0, {{RarityObject::Common, 1, 1}, {RarityObject::Common, 0, 1}}};
    EXPECT_THROW(cards.DecriptAndAppendCheast(twice), std::runtime_error);
    EXPECT_EQ(Levels(cards), before);
}

// Each weighted rarity gives a first pick, then further cards follow until the promised number is
// reached. In the first case that is one common and the rare card; there is no second rare card,
// so the two still wanted must be commons. In the second case the legendary comes from the chance
// of 100, though it has no entry among the weights.
TEST_F(CardsControllerTest, AChestDrawsFurtherDifferentCardsUntilItHasAsManyAsItPromises) {
    using R = RarityObject;
    struct Case {
        const char* name;
        CheastConfig chest;
        std::set<int> allowed;  // the cards the chest may give
        std::size_t different;
    };
    // Commons are cards 0, 2 and 4, the rare card 3, the legendary card 1.
    const std::vector<Case> cases{
        {"two commons more after the first picks", {8, 4, 0, {{R::Common, 0, 1}, {R::Rare, 0, 5}, {R::Legendary, 0, 0}}}, {0, 2, 3, 4}, 4},
        {"a sure legendary, then the rest", {7, 5, 100, {{R::Common, 0, 1}, {R::Rare, 0, 1}}}, {0, 1, 2, 3, 4}, 5},
        {"a rarity without weight stays out", {5, 2, 0, {{R::Common, 0, 1}, {R::Rare, 0, 0}}}, {0, 2, 4}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardsController& cards = Make();
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            RandomSource::Shared().Seed(seed);
            const auto drawn = cards.DecryptChest(c.chest);
            std::set<int> ids;
            int copies = 0;
            for (const auto& [card, count] : drawn) {
                ids.insert(card->ID());
                EXPECT_GE(count, 1);
                copies += count;
            }
            EXPECT_EQ(drawn.size(), ids.size()) << "a card drawn twice";
            EXPECT_EQ(ids.size(), c.different);
            EXPECT_TRUE(std::includes(c.allowed.begin(), c.allowed.end(), ids.begin(), ids.end()));
            EXPECT_EQ(copies, c.chest.cards_per_chest);
        }
    }
    // The extra copies of a rarity are shared among its drawn cards, not all given to one.
    CardsController& cards = Make();
    int openingsSharingCopies = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        RandomSource::Shared().Seed(seed);
        // Three commons take one copy each, and nine of the twelve are left to share out.
        const auto drawn = cards.DecryptChest(CheastConfig{12, 3, 0, {{R::Common, 0, 1}}});
        ASSERT_EQ(drawn.size(), 3u);
        const auto withExtras = std::count_if(drawn.begin(), drawn.end(), [](const auto& entry) { return entry.second > 1; });
        openingsSharingCopies += withExtras >= 2 ? 1 : 0;
    }
    // At least 15 of 20 openings must have two or more cards with extras, which leaves room for a
    // few lopsided draws but fails if one card takes them all.
    EXPECT_GE(openingsSharingCopies, 15);

    // More different cards than the weighted rarities hold: refused before any card changes.
    const std::vector<int> before = Levels(cards);
    CheastConfig tooMany{6, 4, 0, {{R::Common, 0, 1}, {R::Legendary, 0, 0}}};
    EXPECT_THROW(cards.DecriptAndAppendCheast(tooMany), std::runtime_error);
    EXPECT_EQ(Levels(cards), before);
}

// Figure 2 of Lift is card 3. Of the three copies one opens it and two remain as progress. For a
// figure that no card has, the collector answers false and logs it, while the controller called
// directly throws, so its callers have to handle that themselves.
TEST_F(CardsControllerTest, ACardRewardGrantsCopiesOfTheCardOfThatFigureAndGroup) {
    CardsController& cards = Make();
    auto* collector = testing_support::MakeRegistered<CardRewardCollector>("Collector");
    auto context = progression_tests::Wire({&cards, collector});
    CardReward lift(2, ProductionGroup::Lift, 3);
    EXPECT_TRUE(collector->CollectReward(&lift));
    EXPECT_EQ(cards.GetDescription(3)->Level(), 1);
    EXPECT_EQ(cards.GetDescription(3)->Progress(), 2);
    CardReward unknown(7, ProductionGroup::Mine, 1);
    EXPECT_FALSE(collector->CollectReward(&unknown));
    EXPECT_TRUE(m_Log.Contains("no card of figure 7 in the group Mine"));
    EXPECT_THROW(cards.AddCardProgress(7, 1, ProductionGroup::Mine), std::invalid_argument);
}

// Each case spoils one place in the text of kCatalogue, and the error must name that place as a
// path below the name given to FromJson. Card ids and level numbers have to equal their positions,
// and a threshold of 0 is refused.
TEST_F(CardsControllerTest, ABrokenCatalogueIsRefusedNamingTheEntry) {
    struct Case {
        const char* name;
        std::string from, to, where;
    };
    const std::vector<Case> cases{
        {"a card out of its place", R"("card_id": 3, "group")", R"("card_id": 7, "group")", "configs[3].card_id"},
        {"a level row out of its place", "[2, 10, 2.0, 1.2]", "[5, 10, 2.0, 1.2]", "levels.t[2]"},
        {"a threshold of nothing", "[1, 5, 1.5, 1.1]", "[1, 0, 1.5, 1.1]", "levels.t[1]"},
        {"an unknown level table", R"("rarity": "Rare", "levels_config": "t")", R"("rarity": "Rare", "levels_config": "x")", "configs[3].levels_config"},
        {"a group without cards", R"("group": "Trade")", R"("group": "Lift")", "configs"},
        {"a rarity of no card", R"("rarity": "Rare")", R"("rarity": "Event")", "configs[3].rarity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = kCatalogue;
        // The first match is replaced, so `from` has to be long enough to pick out its entry; the
        // level-table case takes in the rarity because every card has the same levels_config.
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        try {
            BigCardConfig::FromJson(nlohmann::json::parse(text), "cat");
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find("cat." + c.where), std::string::npos) << error.what();
        }
    }
}

// Ties two sets of shipped assets together: a card names a group and a figure, and the figure file
// found by them must agree on the sex, which is part of the character key.
TEST_F(CardsControllerTest, EveryShippedCardWearsAShippedFigureOfItsSex) {
    auto catalogue = ViewAssets::Load<BigCardConfig>(BigCardConfig::DefaultPath);
    ASSERT_NE(catalogue, nullptr);
    std::set<ProductionGroup> groups;
    for (const CardConfig& card : catalogue->configs) {
        SCOPED_TRACE(card.card_id);
        auto figure = ViewAssets::Load<FigureTemplate>(CharacterController::GetWorkerPath(card.Group(), card.CharacterID()));
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->sex, card.GetSex());
        groups.insert(card.Group());
    }
    EXPECT_EQ(groups.size(), 3u);
}

}  // namespace
