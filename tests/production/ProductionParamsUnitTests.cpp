/*
 * Checks how a line's parameter is built from its table value and the bonuses around it, and how
 * productivity follows from those parameters. A unit is made over the fixture's table and fakes;
 * tests set the fakes' fields, add effects, and compare the result with the product written out.
 * The order of factors matters in two places: the walking increment is added before anything
 * multiplies, and the super managers' bonus counts less one. Effects are also passed on to the
 * handlers fake, which records what it was told.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ShaftTestSupport.h"
#include "production/IWorkerDataCalculator.h"
#include "production/Locations.h"
#include "production/ProductionParamsUnit.h"

namespace production_params_unit_tests_file {

using namespace shaft_tests;

// Types without an entry get 1, so research is neutral until a test names a type. The group asked
// for is ignored.
class FakeResearch final : public IWorkerDataCalculator {
public:
    float GetBoost(ProductionGroup, ProdParamType type) const override {
        auto it = boosts.find(type);
        return it == boosts.end() ? 1.0f : it->second;
    }
    std::map<ProdParamType, float> boosts;
};

class ProductionParamsUnitTest : public testing_support::EngineTest {
protected:
    // The controllers a line hands its unit, as the game scene's lines do.
    ProductionParamsUnit::Neighbours Neighbours() { return {&m_Passive, &m_Cards, &m_Prestige, &m_Handlers}; }
    // The unit is given the table held at this moment. A test that wants another table must
    // replace m_Table before calling this.
    ProductionParamsUnit MakeUnit() {
        return ProductionParamsUnit(m_Table, &m_Research, ProductionGroup::Mine, &m_Balance, &m_Equipment, &m_SuperManagers,
                                    &m_Achievements, Neighbours());
    }
    // Defaults to level 1, the middle row, so a read that slipped to either neighbouring row would
    // give a different number.
    double Value(const ProductionParamsUnit& unit, ProdParamType type, int level = 1) {
        return unit.GetParamValue(type, level, LineKey::Mine(0));
    }

    // cost, walk, rss, cargo, workers
    std::shared_ptr<ProductionLineConfig> m_Table = MakeTable({{0, 2, 5, 10, 3}, {20, 4, 6, 12, 4}, {40, 5, 8, 16, 5}});
    FakeResearch m_Research;
    FakeBalance m_Balance;
    FakeEquipment m_Equipment;
    FakeSuperManagers m_SuperManagers;
    FakeAchievements m_Achievements;
    FakePassiveBoosts m_Passive;
    FakeCards m_Cards;
    FakePrestige m_Prestige;
    FakeHandlers m_Handlers;
};

TEST_F(ProductionParamsUnitTest, WithoutAnyBonusEveryParameterIsTheTableValue) {
    auto unit = MakeUnit();
    // These are the figures of the row at index 1, the upgrade cost included: 20, not the 40 of
    // the row after it.
    const std::vector<std::pair<ProdParamType, double>> expected{{ProdParamType::MoveTime, 4},    {ProdParamType::RssPerSec, 6},
                                                                 {ProdParamType::CargoAmount, 12}, {ProdParamType::WorkersCount, 4},
                                                                 {ProdParamType::UpgradeCost, 20}};
    for (auto [type, value] : expected) EXPECT_DOUBLE_EQ(Value(unit, type), value) << ToString(type);

    // A unit without any source (a scene that holds none) is neutral as well.
    ProductionParamsUnit bare(m_Table, nullptr, ProductionGroup::Mine, nullptr, nullptr, nullptr, nullptr, {});
    for (auto [type, value] : expected) EXPECT_DOUBLE_EQ(Value(bare, type), value) << ToString(type);
}

TEST_F(ProductionParamsUnitTest, EveryFactorEntersInItsPlace) {
    m_Passive.moveIncrement = 1;
    m_Research.boosts = {{ProdParamType::MoveTime, 1.5f}, {ProdParamType::RssPerSec, 2.0f}};
    // The balance is stored under a default-made key, the one read when no location is passed.
    m_Balance.production[LocationKey()] = 3;
    m_Balance.cost = 3;
    m_Cards.bonus = 5;
    m_Prestige.bonus = 7;
    // Each source gets a different figure where possible, so a factor that is missing or entered
    // twice changes the product. Names are strings here, and must match the parameter's name.
    m_Equipment.bonuses = {{"MoveTime", 11}, {"RssPerSec", 11}, {"WorkersCount", 13}};
    m_SuperManagers.bonuses = {{"RssPerSec", 3}};
    m_Achievements.bonus = 10;
    auto unit = MakeUnit();
    unit.AddEffect(ProductionEffect(EffectSource::Manager, ProdParamType::MoveTime, EffectInfluence::Big, 2), LineKey::Mine(0));
    unit.AddEffect(ProductionEffect(EffectSource::Manager, ProdParamType::SpeedWorkAndMove, EffectInfluence::Big, 1.25),
                   LineKey::Mine(0));

    // (4 + 1) x effects 2 x research 1.5 x support 1.25 x balance 3 x equipment 11, then +10 %.
    EXPECT_NEAR(Value(unit, ProdParamType::MoveTime), (4 + 1) * 2 * 1.5 * 1.25 * 3 * 11 * 1.1, 1e-9);
    // 6 x research 2 x support 1.25 x balance 3 x card 5 x prestige 7 x equipment 11 x (3 - 1), then +10 %.
    EXPECT_NEAR(Value(unit, ProdParamType::RssPerSec), 6 * 2 * 1.25 * 3 * 5 * 7 * 11 * 2 * 1.1, 1e-9);
    // Workers: no increment, no card or prestige, no achievements.
    EXPECT_NEAR(Value(unit, ProdParamType::WorkersCount), 4 * 3 * 13, 1e-9);
    // Upgrade cost ignores card and prestige.
    EXPECT_NEAR(Value(unit, ProdParamType::UpgradeCost), 20 * 3 * 1.1, 1e-9);
}

TEST_F(ProductionParamsUnitTest, AchievementsSuperManagersCardsAndPrestigeActOnTheirParameters) {
    m_Achievements.bonus = 10;
    {
        auto unit = MakeUnit();
        EXPECT_NEAR(Value(unit, ProdParamType::RssPerSec), 6.6, 1e-9);
        EXPECT_NEAR(Value(unit, ProdParamType::CargoAmount), 13.2, 1e-9);
        EXPECT_NEAR(Value(unit, ProdParamType::MoveTime), 4.4, 1e-9);
        EXPECT_DOUBLE_EQ(Value(unit, ProdParamType::WorkersCount), 4);
    }
    m_Achievements.bonus = 0;
    // A super manager bonus of 1 means none and must not become 1 - 1 = 0: the speed stays 6 x 2 x
    // 1.5 = 18. The bonus of 3 counts as 2, giving 12 x 2 x 1.5 x 2 = 72 for cargo.
    m_SuperManagers.bonuses = {{"CargoAmount", 3}, {"RssPerSec", 1}};
    m_Cards.bonus = 2;
    m_Prestige.bonus = 1.5f;
    auto unit = MakeUnit();
    EXPECT_DOUBLE_EQ(Value(unit, ProdParamType::CargoAmount), 12 * 2 * 1.5 * 2);
    EXPECT_DOUBLE_EQ(Value(unit, ProdParamType::RssPerSec), 6 * 2 * 1.5);
    // Card and prestige are still set, yet walking and upgrade cost keep their table values, 4 and
    // 20.
    EXPECT_DOUBLE_EQ(Value(unit, ProdParamType::MoveTime), 4);
    EXPECT_DOUBLE_EQ(Value(unit, ProdParamType::UpgradeCost), 20);
}

// A bonus source that answers on one line only.
class OneLineBonus final : public IEffectSuperManagersController, public IEquipmentEffectController {
public:
    explicit OneLineBonus(float bonus) : value(bonus) {}
    // One override serves both interfaces, since they declare the same signature. Any other line
    // or parameter gets the neutral 1.
    float GetBonus(const std::string& name, const LineKey& line) const override { return line == at && name == "RssPerSec" ? value : 1.0f; }
    LineKey at = LineKey::Mine(1);
    float value;
};

TEST_F(ProductionParamsUnitTest, SuperManagerAndEquipmentBonusesActOnTheLineTheyAreForOnly) {
    OneLineBonus superManagers(3), equipment(5);
    ProductionParamsUnit unit(m_Table, &m_Research, ProductionGroup::Mine, &m_Balance, &equipment, &superManagers, &m_Achievements,
                              Neighbours());
    // The super managers' 3 counts as (3 - 1); the equipment's 5 as it is.
    EXPECT_DOUBLE_EQ(unit.GetParamValue(ProdParamType::RssPerSec, 1, LineKey::Mine(1)), 6 * 2 * 5);
    for (const LineKey& other : {LineKey::Mine(0), LineKey::Mine(2), LineKey::Lift()})
        EXPECT_DOUBLE_EQ(unit.GetParamValue(ProdParamType::RssPerSec, 1, other), 6) << other.ToString();
}

TEST_F(ProductionParamsUnitTest, SupportParametersScaleWalkingAndMining) {
    auto unit = MakeUnit();
    // This effect type is a compound one: it doubles mining, 6 to 12, through the support
    // multiplier and leaves walking and cargo alone.
    unit.AddEffect(ProductionEffect(EffectSource::Manager, ProdParamType::MaxWorkersAndSpeedWork, EffectInfluence::Big, 2),
                   LineKey::Mine(0));
    EXPECT_DOUBLE_EQ(unit.GetSupportMultiplies(ProdParamType::RssPerSec), 2);
    EXPECT_DOUBLE_EQ(unit.GetSupportMultiplies(ProdParamType::MoveTime), 1);
    EXPECT_DOUBLE_EQ(unit.GetSupportMultiplies(ProdParamType::CargoAmount), 1);
    EXPECT_DOUBLE_EQ(Value(unit, ProdParamType::RssPerSec), 12);
    EXPECT_DOUBLE_EQ(Value(unit, ProdParamType::MoveTime), 4);
}

TEST_F(ProductionParamsUnitTest, EffectsReachTheHandlersAndLeaveBySource) {
    auto unit = MakeUnit();
    // A Small effect is a percentage taken off: 30 gives 1 - 30 / 100 = 0.7. A Big one, as in the
    // tests above, is the multiplier itself.
    const ProductionEffect effect(EffectSource::Manager, ProdParamType::UpgradeCost, EffectInfluence::Small, 30);
    unit.AddEffect(effect, LineKey::Mine(2));
    // Adding the same effect again must not stack: one entry stays and the multiplier is 0.7, not
    // 0.49. The handlers are still told both times, hence two records in added.
    unit.AddEffect(effect, LineKey::Mine(2));
    EXPECT_EQ(unit.GetEffectsGroup(ProdParamType::UpgradeCost).effects.size(), 1u);
    EXPECT_DOUBLE_EQ(unit.GetParamMul(ProdParamType::UpgradeCost), 0.7);
    unit.RemoveEffect(effect, LineKey::Mine(2));
    EXPECT_DOUBLE_EQ(unit.GetParamMul(ProdParamType::UpgradeCost), 1.0);
    ASSERT_EQ(m_Handlers.added.size(), 2u);
    ASSERT_EQ(m_Handlers.removed.size(), 1u);
    EXPECT_EQ(m_Handlers.added[0].line, LineKey::Mine(2));
    EXPECT_EQ(m_Handlers.removed[0].type, ProdParamType::UpgradeCost);
    EXPECT_EQ(m_Handlers.removed[0].location, Locations::Current());
    // Every parameter type keeps its group, even when no effect is left in it.
    EXPECT_EQ(unit.Effects().size(), static_cast<std::size_t>(kProdParamTypeCount));
}

TEST_F(ProductionParamsUnitTest, ProductivityFollowsTheFormula) {
    // cargo 10, rss 5, distance 4, move 2, workers 3: 3 x 10 / (10 / 5 x 1 + 4 / 2 x 2) = 5.
    m_Table = MakeTable({{0, 2, 5, 10, 3}});
    auto unit = MakeUnit();
    EXPECT_EQ(unit.GetTotalProductivity(0, 4, LineKey::Mine(0), 1, 2), BigIntegerWrapper(5));
    // Two digs instead of one: 30 / (2 x 2 + 2 x 2) = 3.75, cut to 3.
    EXPECT_EQ(unit.GetTotalProductivity(0, 4, LineKey::Mine(0), 2, 2), BigIntegerWrapper(3));
    EXPECT_DOUBLE_EQ(unit.GetWorkTime(0, LineKey::Mine(0)), 2.0);
    EXPECT_FLOAT_EQ(unit.GetWalkTime(0, 4, LineKey::Mine(0)), 2.0f);
}

// A productivity reads the card, prestige and achievement bonuses once for its three
// parameters: each still enters where it belongs, and the next computation reads them again.
TEST_F(ProductionParamsUnitTest, ProductivityAndWorkTimeTakeTheBonusesAsTheyAreAtEachComputation) {
    struct Case {
        float card, prestige, achievements, moveIncrement;
        int productivity;
    };
    // cargo 10, rss 5, move 2, workers 3 at level 0; distance 4, one dig and two walks.
    const Case cases[] = {
        {2, 1.5f, 0, 0, 15},     // cargo 30, rss 15, move 2: 3 x 30 / (2 + 4)
        {4, 1.5f, 0, 0, 30},     // cargo 60, rss 30: 3 x 60 / 6
        {4, 1.5f, 100, 2, 120},  // all doubled, move (2 + 2) x 2: 3 x 120 / (2 + 1)
        {1, 1, 0, 0, 5},
    };
    // One unit serves all the cases, so a bonus kept from an earlier computation would show. The
    // last case returns to neutral and must come back to 5.
    m_Table = MakeTable({{0, 2, 5, 10, 3}});
    auto unit = MakeUnit();
    for (const Case& c : cases) {
        m_Cards.bonus = c.card;
        m_Prestige.bonus = c.prestige;
        m_Achievements.bonus = c.achievements;
        m_Passive.moveIncrement = c.moveIncrement;
        EXPECT_EQ(unit.GetTotalProductivity(0, 4, LineKey::Mine(0), 1, 2), BigIntegerWrapper(c.productivity)) << c.card;
        // Digging takes cargo / speed: the card and prestige act on both alike.
        EXPECT_DOUBLE_EQ(unit.GetWorkTime(0, LineKey::Mine(0)), 2.0) << c.card;
        EXPECT_DOUBLE_EQ(unit.GetParamValue(ProdParamType::MoveTime, 0, LineKey::Mine(0)), (2 + c.moveIncrement) * (1 + c.achievements / 100))
            << c.card;
    }
}

TEST_F(ProductionParamsUnitTest, AnotherLocationsProductivityUsesThatLocationsBalance) {
    const LocationKey other{Island::Island2, Location::Location3};
    m_Balance.production[other] = 2;
    m_Table = MakeTable({{0, 2, 5, 10, 3}});
    auto unit = MakeUnit();
    // The location is chosen per call, not when the unit is made. This call reads the default
    // balance and stays at 5 although the other location has an entry.
    EXPECT_EQ(unit.GetTotalProductivity(0, 4, LineKey::Mine(0), 1, 2), BigIntegerWrapper(5));
    // Cargo, speed and walking all doubled: 3 x 20 / (20 / 10 + 4 / 4 x 2) = 15.
    EXPECT_EQ(unit.GetTotalProductivity(0, 4, LineKey::Mine(0), 1, 2, other), BigIntegerWrapper(15));
}

TEST_F(ProductionParamsUnitTest, ATableWithoutSpeedProducesNothing) {
    // With cargo, speed, walk and distance all 0, both terms of the time become 0 / 0, which is
    // NaN in floating point. The result must be turned into 0 and logged before it becomes a big
    // integer.
    m_Table = MakeTable({{0, 0, 0, 0, 3}});
    auto unit = MakeUnit();
    EXPECT_EQ(unit.GetTotalProductivity(0, 0, LineKey::Mine(0), 1, 2), BigIntegerWrapper(0));
    EXPECT_TRUE(m_Log.Contains("is not a number"));
}

}  // namespace
