/*
 * Drives a real production master, wired through the container, against fakes for its lines,
 * boosters, shop, advertisements, cards, research and the rest. Each test sets public fields on
 * the fakes and then asks the master for incomes, bonuses, neighbour lines or change events.
 * Income starts from the slowest of the three lines; the earned figures take a tenth of it, while
 * the sales counter shows it whole. The fakes answer neutral values until a test changes them, so
 * an expected number contains only the factors that test sets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "QuietNeighbours.h"
#include "FakeBeans.h"
#include "ProductionTestSupport.h"
#include "ShaftTestSupport.h"
#include "core/Hollin/ApplicationContext.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/IProductionControllersContainer.h"
#include "production/ProductionMaster.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "production/Interfaces/IAdsBonusController.h"
#include "production/Interfaces/IBoosterController.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/IResearchLocationBonus.h"
#include "production/Interfaces/IShopDoublers.h"

namespace production_master_tests_file {

using production_tests::Make;
using shaft_tests::FakeManagers;
using shaft_tests::FakePassiveBoosts;
using Utility::Datas::BigIntegerWrapper;

// kHere equals the location that FakeLocations reports as current, so calls without a key read its
// figures. kThere shares the island with it and kElsewhere does not, which lets the island sum be
// told from the sum over all locations.
constexpr LocationKey kHere{Island::Island1, Location::Location1};
constexpr LocationKey kThere{Island::Island1, Location::Location2};
constexpr LocationKey kElsewhere{Island::Island2, Location::Location1};

// It is a component as well as a controller, so that Make can put it on a game object. Only the
// group, the productivity per location and the upgrade event matter here; the other members return
// null, zero or empty values.
class FakeLine final : public engine::Component, public IProductionController {
public:
    ProductionGroup group = ProductionGroup::Lift;
    std::map<LocationKey, long> productivity;
    engine::Event<int, int> upgraded;

    engine::Event<int, int>& OnUpgraded() override { return upgraded; }
    ProductionGroup Group() const override { return group; }
    Worker* GetWorker(int) override { return nullptr; }
    // A location without an entry produces 0. The lookup uses find rather than operator[], so
    // asking does not add an entry.
    BigIntegerWrapper GetProductivity(const LocationKey& location) override {
        auto it = productivity.find(location);
        return BigIntegerWrapper(it == productivity.end() ? 0L : it->second);
    }
    LineUpgradeButton* GetUpgradeButton(int) override { return nullptr; }
    Utility::UIElements::CustomEventTrigger* GetProductionTrigger(int) override { return nullptr; }
    int GetLevelAtLine(int) override { return 0; }
    int GetMaxLevel(int) override { return 0; }
    BigIntegerWrapper GetValueAtLine(int) override { return {}; }
    std::vector<EffectAtLine> GetAllEffects() override { return {}; }
};

// Hands out lines by group and returns null for a group without one. It counts the requests, which
// lets a test see whether the master asks again for a line that was absent.
class FakeContainer final : public IProductionControllersContainer {
public:
    std::map<ProductionGroup, IProductionController*> lines;
    int asked = 0;
    IProductionController* GetProductionController(ProductionGroup group) override {
        ++asked;
        auto it = lines.find(group);
        return it == lines.end() ? nullptr : it->second;
    }
};

// Keeps two separate figures: effect is the multiplier as it stands now, region the one for a span
// of time. Setting them apart shows which of the two a calculation used.
class FakeBoosters final : public IBoosterController {
public:
    float effect = 1;
    double region = 1;
    engine::Event<float> changed;
    engine::Event<float, float> changedWithTime;
    float Effect() const override { return effect; }
    double GetBonusForTimeRegion(const DateTime&, float) const override { return region; }
    engine::Event<float>& OnEffectChange() override { return changed; }
    engine::Event<float, float>& OnEffectChangeWithTime() override { return changedWithTime; }
};

// Locations without an entry get 1, the neutral factor. The bonus for a span is fixed at 1, so
// span tests see the boosters' region figure alone.
class FakeAds final : public IAdsBonusController {
public:
    std::map<LocationKey, float> bonus;
    engine::Event<> changed;
    float GetLocationBonus(const LocationKey& location) const override {
        auto it = bonus.find(location);
        return it == bonus.end() ? 1.0f : it->second;
    }
    double GetBonusForTimeRegion(const LocationKey&, const DateTime&, float) const override { return 1; }
    engine::Event<>& OnLocatalAds() override { return changed; }
};

class FakeShop final : public IShopDoublers {
public:
    bool active = false, passive = false;
    engine::Event<> bought;
    bool x2ActiveFlag() const override { return active; }
    bool x2PassiveFlag() const override { return passive; }
    engine::Event<>& OnX2ActiveBoostBuy() override { return bought; }
};

class FakeCardsCollection final : public ICardsCollection {
public:
    float bonus = 1;
    engine::Event<CharacterKey> selected, levelled;
    float GetPassiveBonus() const override { return bonus; }
    engine::Event<CharacterKey>& OnCardSelected() override { return selected; }
    engine::Event<CharacterKey>& OnCardLevelUp() override { return levelled; }
};

// Like the advertisements, research belongs to one location and is 1 wherever no entry is set.
class FakeResearch final : public IResearchLocationBonus {
public:
    std::map<LocationKey, float> bonus;
    float GetLocationProductionBonus(const LocationKey& location) const override {
        auto it = bonus.find(location);
        return it == bonus.end() ? 1.0f : it->second;
    }
};

// Stands in for the fixture's m_Locations where a test needs a list of opened locations. The list
// starts as nullopt, meaning unknown, which is different from an empty list.
class FakeOpened final : public ILocationsState {
public:
    LocationKey CurrentKey() const override { return kHere; }
    std::optional<std::vector<LocationKey>> OpenedLocationKeys() const override { return opened; }
    std::optional<std::vector<LocationKey>> opened;
};

// No table: the shafts' hard prices fall back to their price without one.
using testing_support::NoConfigs;

// Builds the master over the fakes anew for each test. The current location and the shaft count
// come from the base fixture's m_Locations and m_Mines.
class ProductionMasterTest : public production_tests::ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // After the engine reset, which clears the services.
        m_Fakes.Add<IProductionControllersContainer>(m_Container);
        m_Fakes.Add<IBoosterController>(m_Boosters);
        m_Fakes.Add<IAchievementController>(m_Achievements);
        m_Fakes.Add<IAdsBonusController>(m_Ads);
        m_Fakes.Add<IShopDoublers>(m_Shop);
        m_Fakes.Add<ICardsCollection>(m_Cards);
        m_Fakes.Add<IResearchLocationBonus>(m_Research);
        m_Fakes.Add<IPassiveBoostController>(m_Passive);
        m_Fakes.Add<IManagerController>(m_Managers);
        m_Fakes.Add<IMinesState>(m_Mines);
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(m_Configs);
        // This line keeps the default group, Lift; the other two have to be given theirs.
        m_Lift = Make<FakeLine>("Lift");
        m_Trade = Make<FakeLine>("Trade");
        m_Trade->group = ProductionGroup::Trade;
        m_Shafts = Make<FakeLine>("Mines");
        m_Shafts->group = ProductionGroup::Mine;
        m_Container.lines = {{ProductionGroup::Lift, m_Lift}, {ProductionGroup::Trade, m_Trade}, {ProductionGroup::Mine, m_Shafts}};
        m_Master = Make<ProductionMaster>("ProductionMaster");
        auto* hardPrices = Make<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>("ShaftHardPriceController");
        // The classes are registered before the context is created, and the fakes were added
        // before that, because InitContext fills the components' fields from the beans it can
        // find. PreInit comes last, once those fields are set.
        Hollin::Register<ProductionMaster, CoreGameplay::ShaftHardPrice::ShaftHardPriceController>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({hardPrices, m_Master});
        m_Master->PreInit();
    }

    // Sets all three lines for one location at once. A line left unset would count as 0 and, being
    // the slowest, bring the income to 0.
    void SetIncome(const LocationKey& key, long lift, long trade, long shafts) {
        m_Lift->productivity[key] = lift;
        m_Trade->productivity[key] = trade;
        m_Shafts->productivity[key] = shafts;
    }

    FakeLine* m_Lift = nullptr;
    FakeLine* m_Trade = nullptr;
    FakeLine* m_Shafts = nullptr;
    FakeContainer m_Container;
    FakeBoosters m_Boosters;
    FakeAds m_Ads;
    shaft_tests::FakeAchievements m_Achievements;
    FakeShop m_Shop;
    FakeCardsCollection m_Cards;
    FakeResearch m_Research;
    FakePassiveBoosts m_Passive;
    FakeManagers m_Managers;
    NoConfigs m_Configs;
    // Declared after the fakes and before the context: members are destroyed in reverse order, so
    // the context goes first, then m_Fakes, and the fakes it was given outlive both.
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    ProductionMaster* m_Master = nullptr;
};

TEST_F(ProductionMasterTest, BaseIncomeIsTheSlowestLineOverTenAndAMissingLineCountsZero) {
    struct Case {
        long lift, trade, shafts, income;
    };
    // The tenth is cut to a whole number: 95 / 10 gives 9, 305 / 10 gives 30, and 9 / 10 gives 0.
    // The slowest line is the trade, lift or shaft line in turn, so no single line can be
    // hard-wired.
    for (const Case& c : {Case{120, 95, 300, 9}, Case{9, 95, 300, 0}, Case{500, 400, 305, 30}, Case{0, 95, 300, 0}}) {
        SetIncome(kHere, c.lift, c.trade, c.shafts);
        EXPECT_EQ(m_Master->GetLocationBaseProductivity(), BigIntegerWrapper(c.income)) << c.lift << "/" << c.trade << "/" << c.shafts;
    }
    // Another location is asked for its own figures.
    SetIncome(kThere, 1000, 1000, 1000);
    EXPECT_EQ(m_Master->GetLocationBaseProductivity(kThere), BigIntegerWrapper(100));
    // A single line's productivity is not divided by ten. The 95 is what the last case of the loop
    // left on the current location.
    EXPECT_EQ(m_Master->GetProductionLineProductivity(ProductionGroup::Trade), BigIntegerWrapper(95));

    // A scene without a lift: the income is 0, and the missing line is looked for once.
    m_Container.lines.erase(ProductionGroup::Lift);
    // Init makes the master take its lines from the container as it is now, without the lift. The
    // count is read afterwards, so the two income calls that follow must manage without asking the
    // container again, although the remembered lift is null.
    m_Master->Init();
    const int asked = m_Container.asked;
    EXPECT_EQ(m_Master->GetLocationBaseProductivity(kThere), BigIntegerWrapper(0));
    EXPECT_EQ(m_Master->GetLocationIncomeForTime(kThere, DateTime(), 3600), BigIntegerWrapper(0));
    EXPECT_EQ(m_Container.asked, asked);
    EXPECT_EQ(m_Master->GetUpgradable(LineKey::Lift()), nullptr);
}

TEST_F(ProductionMasterTest, BonusesFollowTheDoublerAndBoosterRules) {
    struct Case {
        float booster;
        bool active, passive;
        float island;
        double currentActive, currentPassive, locationActive, sale;
    };
    // The doubler enters in two ways. CurrentLocationActiveBonus multiplies, 2 x 2 = 4 in the
    // third row, while GetLocationActiveBonus adds 2 to the booster: 1 + 2 = 3, then 2 + 2 = 4.
    // The passive doubler touches only the passive bonus. An island boost of 1.5 raises the sale
    // bonus by 1.5 - 1, so 2 becomes 2.5 and not 3; an island boost of 0 changes nothing.
    const Case cases[] = {
        {1, false, false, 0, 1, 1, 1, 1},
        {1, true, false, 0, 2, 1, 3, 2},
        {2, true, false, 0, 4, 2, 4, 4},
        {2, false, true, 0, 2, 4, 2, 2},
        {1, true, true, 1.5f, 2, 2, 3, 2.5},
    };
    for (const Case& c : cases) {
        m_Boosters.effect = c.booster;
        m_Shop.active = c.active;
        m_Shop.passive = c.passive;
        m_Passive.boosts[PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland] = c.island;
        SCOPED_TRACE(testing::Message() << "booster " << c.booster << " x2A " << c.active << " x2P " << c.passive);
        EXPECT_DOUBLE_EQ(m_Master->CurrentLocationActiveBonus(), c.currentActive);
        EXPECT_DOUBLE_EQ(m_Master->CurrentLocationPassiveBonus(), c.currentPassive);
        EXPECT_DOUBLE_EQ(m_Master->GetLocationActiveBonus(kHere), c.locationActive);
        EXPECT_DOUBLE_EQ(m_Master->LocationActiveBonus(kHere), c.sale);
    }

    // Cards, research and advertisements multiply; research and advertisements are the location's own.
    m_Boosters.effect = 1;
    m_Shop.active = m_Shop.passive = false;
    m_Passive.boosts.clear();
    m_Cards.bonus = 1.5f;
    m_Research.bonus[kThere] = 2;
    m_Ads.bonus[kThere] = 2;
    // Cards 1.5 x research 2 x advertisements 2 = 6. The current location has neither of the last
    // two and keeps the card's 1.5.
    EXPECT_DOUBLE_EQ(m_Master->GetLocationActiveBonus(kThere), 6);
    EXPECT_DOUBLE_EQ(m_Master->CurrentLocationActiveBonus(), 1.5);
}

TEST_F(ProductionMasterTest, IncomeOverASpan) {
    SetIncome(kHere, 200, 100, 150);  // 10 per second
    // An hour away, passive multiplier 1, no doubler, no passive boost.
    EXPECT_EQ(m_Master->GetLocationIncomeForTimePassive(kHere, DateTime(), 3600), BigIntegerWrapper(36000));
    EXPECT_EQ(m_Master->GetLocationIncomeForTime(kHere, DateTime(), 3600), BigIntegerWrapper(36000));
    // A mine whose slowest line makes less than 10 a second still earns its tenth over a span.
    struct Slow {
        long slowest;
        float seconds;
        long income;
    };
    // The division by ten has to come after the multiplication by the seconds. For 7 over 3600
    // seconds that is 25200 / 10 = 2520, whereas dividing first would give 0; for 15 over 2
    // seconds it is 3, where dividing first would give 2.
    for (const Slow& c : {Slow{7, 3600, 2520}, Slow{9, 10, 9}, Slow{1, 3600, 360}, Slow{20, 1, 2}, Slow{15, 2, 3}, Slow{0, 3600, 0},
                          Slow{250, 1, 25}}) {
        SetIncome(kHere, 300, c.slowest, 300);
        EXPECT_EQ(m_Master->GetLocationIncomeForTimePassive(kHere, DateTime(), c.seconds), BigIntegerWrapper(c.income)) << c.slowest;
        EXPECT_EQ(m_Master->GetLocationIncomeForTime(kHere, DateTime(), c.seconds), BigIntegerWrapper(c.income)) << c.slowest;
    }
    SetIncome(kHere, 200, 100, 150);
    // Offline, the boosters count as they ran over the time away, not as they stand on return.
    m_Boosters.effect = 4;
    m_Boosters.region = 2;
    EXPECT_EQ(m_Master->GetLocationIncomeForTimePassive(kHere, DateTime(), 3600), BigIntegerWrapper(72000));
    m_Boosters.effect = 1;
    m_Boosters.region = 1;

    // The active doubler makes A = 3; the passive doubler adds 2 to it; a passive boost of 0.5 adds half.
    m_Shop.active = m_Shop.passive = true;
    m_Passive.boosts[PassiveBoostType::IncreasePassiveProductivityMine] = 0.5f;
    // 10 a second x (3 + 2) x 10 seconds x 1.5 = 750. The factor 1.5 is written as 3 / 2 to keep
    // the expected value in whole numbers.
    EXPECT_EQ(m_Master->GetLocationIncomeForTime(kHere, DateTime(), 10), BigIntegerWrapper(10 * 5 * 10 * 3 / 2));
    // Offline income uses the current location's passive multiplier (1 + 1 here).
    EXPECT_EQ(m_Master->GetLocationIncomeForTimePassive(kHere, DateTime(), 10), BigIntegerWrapper(10 * 2 * 10 * 3 / 2));

    // Islands sum their opened locations.
    m_Shop.active = m_Shop.passive = false;
    m_Passive.boosts.clear();
    SetIncome(kThere, 50, 50, 50);
    SetIncome(kElsewhere, 1000, 1000, 1000);
    FakeOpened opened;
    auto provided = Hollin::Beans::Provide<ILocationsState>(&opened);
    // While the opened locations are unknown the island earns 0; the master must not fall back to
    // the current location, which has an income here.
    EXPECT_EQ(m_Master->GetIslandIncomeForTime(Island::Island1, DateTime(), 2), BigIntegerWrapper(0));
    opened.opened = std::vector<LocationKey>{kHere, kThere, kElsewhere};
    // kElsewhere is in the list but lies on Island2, so its 100 a second is left out: 15 x 2 = 30.
    // The sum over all locations includes it: 115 x 2 = 230.
    EXPECT_EQ(m_Master->GetIslandIncomeForTime(Island::Island1, DateTime(), 2), BigIntegerWrapper((10 + 5) * 2));
    EXPECT_EQ(m_Master->GetAllLocationsIncomeForTime(DateTime(), 2), BigIntegerWrapper((10 + 5 + 100) * 2));
}

// The counter says what the sales pay a second: the slowest line's ore, each sale multiplied by
// the location's active bonus (the island's passive boost included), not the tenth a location
// earns away; a fraction of a coin reads with its decimal.
TEST_F(ProductionMasterTest, TheCounterSaysWhatTheSalesPayASecond) {
    struct Case {
        long slowest;
        float ads, cards, island;
        bool doubler;
        const char* shown;
    };
    // No tenth is taken: 250 reads "250". Factors multiply, as in 4 x advertisements 2 x doubler 2
    // = 16. Text keeps one decimal at most, so 1 x 1.25 reads "1.2", and a whole result has no
    // decimal part.
    for (const Case& c : {Case{7, 1, 1, 0, false, "7"}, Case{250, 1, 1, 0, false, "250"}, Case{0, 2, 1, 0, false, "0"},
                          Case{9, 2, 1, 0, false, "18"}, Case{3, 1, 1.5f, 0, false, "4.5"}, Case{5, 1, 1, 1.5f, false, "7.5"},
                          Case{3, 1, 1, 0, true, "6"}, Case{1, 1, 1.25f, 0, false, "1.2"}, Case{4, 2, 1, 0, true, "16"}}) {
        SCOPED_TRACE(testing::Message() << "slowest " << c.slowest << " ads " << c.ads << " cards " << c.cards << " island " << c.island
                                        << " doubler " << c.doubler);
        // Lift and shafts stay at 300, above every case's figure, so the trade line is the slowest
        // throughout.
        SetIncome(kHere, 300, c.slowest, 300);
        m_Ads.bonus[kHere] = c.ads;
        m_Cards.bonus = c.cards;
        m_Passive.boosts[PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland] = c.island;
        m_Shop.active = c.doubler;
        EXPECT_EQ(m_Master->IncomePerSecondText(), c.shown);
        // The prestige overview asks for a location by its key and reads the same.
        EXPECT_EQ(m_Master->IncomePerSecondText(kHere), c.shown);
    }
    // Another location is read with its own lines and bonus.
    SetIncome(kThere, 40, 40, 40);
    // The doubler left on by the last case would apply to this location too and turn 40 x 2 = 80
    // into 160, so the shared bonuses are put back to neutral first.
    m_Ads.bonus[kThere] = 2;
    m_Passive.boosts.clear();
    m_Cards.bonus = 1;
    m_Shop.active = false;
    EXPECT_EQ(m_Master->IncomePerSecondText(kThere), "80");
}

TEST_F(ProductionMasterTest, TemporaryBonusesOverASpanThatAreNotANumberGiveZero) {
    m_Boosters.region = 3;
    EXPECT_DOUBLE_EQ(m_Master->GetLocationTempBonuses(kHere, DateTime(), 60), 3);
    // NaN compares unequal to everything and would spread through any income multiplied by it, so
    // the master replaces it with 0 and logs the fact.
    m_Boosters.region = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(m_Master->GetLocationTempBonuses(kHere, DateTime(), 60), 0);
    EXPECT_TRUE(m_Log.Contains("ProductionMaster >>> tempo is NaN"));
}

TEST_F(ProductionMasterTest, NeighbourLinesWalkShaftsLiftAndWarehouse) {
    // The walk is a ring: shafts 0 to 2, lift, trade, and back to shaft 0. Left steps are the
    // exact reverse of right steps.
    m_Mines.count = 3;
    EXPECT_EQ(m_Master->GetRightKey(LineKey::Mine(0)), LineKey::Mine(1));
    EXPECT_EQ(m_Master->GetRightKey(LineKey::Mine(2)), LineKey::Lift());
    EXPECT_EQ(m_Master->GetRightKey(LineKey::Lift()), LineKey::Trade());
    EXPECT_EQ(m_Master->GetRightKey(LineKey::Trade()), LineKey::Mine(0));
    EXPECT_EQ(m_Master->GetLeftKey(LineKey::Mine(0)), LineKey::Trade());
    EXPECT_EQ(m_Master->GetLeftKey(LineKey::Mine(2)), LineKey::Mine(1));
    EXPECT_EQ(m_Master->GetLeftKey(LineKey::Lift()), LineKey::Mine(2));
    EXPECT_EQ(m_Master->GetLeftKey(LineKey::Trade()), LineKey::Lift());

    // Without shafts the ring shrinks to lift and trade. The step must not produce Mine(0), nor
    // Mine(-1) from count - 1.
    m_Mines.count = 0;
    EXPECT_EQ(m_Master->GetRightKey(LineKey::Trade()), LineKey::Lift());
    EXPECT_EQ(m_Master->GetLeftKey(LineKey::Lift()), LineKey::Trade());
}

TEST_F(ProductionMasterTest, RaisesIncomeChangedOnUpgradesBoostersAdsManagersCardsAndAchievements) {
    // Init has to come before the events, since the test relies on the master listening to its
    // sources by then. Counting starts after it, so changes raised during Init itself are not
    // included.
    m_Master->Init();
    int changes = 0;
    auto listening = m_Master->OnIncomePerSecChanged.Subscribe([&] { ++changes; });
    m_Lift->upgraded.Invoke(0, 4);
    m_Trade->upgraded.Invoke(0, 2);
    m_Shafts->upgraded.Invoke(3, 7);
    m_Boosters.changed.Invoke(2.0f);
    m_Ads.changed.Invoke();
    m_Managers.placedChanged.Invoke(LineKey::Lift(), true);
    m_Cards.selected.Invoke(CharacterKey{ProductionGroup::Mine, 2, Sex::Female});
    m_Achievements.onNewLevel.Invoke();
    // Three upgrades and one event each from boosters, advertisements, managers, cards and
    // achievements make 8. The exact count also fails if a source were subscribed twice.
    EXPECT_EQ(changes, 8);

    // The warehouse finds the sale multiplier, the hard price the income, through the services.
    EXPECT_EQ(Hollin::Beans::Find<IProductionBonus>(), m_Master);
    EXPECT_EQ(Hollin::Beans::Find<IProductionIncome>(), m_Master);
}

}  // namespace
