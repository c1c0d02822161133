/*
 * Checks the generator that extends a table of explicit level rows by rules such as 11-200=1.1.
 * Each rule row is parsed into a collection, the collection gives the factors of a level, and each
 * generated row is the row before it times those factors. The tests cover the whole run, the
 * single steps, and the tables that are refused with a logged reason instead of a config.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"
#include "production/BalanceTemplate/GeneratorBalanceTemplateConfig.h"

namespace generator_balance_template_config_tests_file {

using namespace CoreGameplay::BalanceTemplate;

// Supplies small valid sources, which the tests then extend with rules or damage in one place.
class GeneratorTest : public testing_support::EngineTest {
protected:
    // Levels 1..count with cost 10 * level, walking 1, one worker.
    static BalanceTemplateSource Table(int count, std::vector<BalanceTemplateRuleRow> rules) {
        BalanceTemplateSource source;
        source.location = LocationKey(Island::Island1, Location::Location1);
        source.line = LineKey::Mine(0);
        // The values after the cost are walking, mining speed, capacity, workers and the exact
        // walk, which stays 0 in explicit rows.
        for (int level = 1; level <= count; ++level) source.levelRows.emplace_back(level, 10.0 * level, 1.0, 2.0, 5.0, 1.0, 0.0);
        source.ruleRows = std::move(rules);
        return source;
    }

    GeneratorBalanceTemplateConfig m_Generator;
};

TEST_F(GeneratorTest, ExtendsExplicitRowsToTheLastPerformanceLevel) {
    auto config = m_Generator.Generate(Table(10, {{"Performance", "11-200=1.1"}, {"Price", "11-200=1.2"}}));
    ASSERT_NE(config, nullptr);
    // Ten explicit rows plus levels 11 to 200. Levels start at 1, so level n is at index n - 1.
    ASSERT_EQ(config->infos.size(), 200u);
    EXPECT_EQ(config->infos[10].level, 11);
    EXPECT_EQ(config->infos[199].level, 200);
    EXPECT_EQ(config->Key(), LineKey::Mine(0));
    EXPECT_EQ(config->LocationKey(), LocationKey(Island::Island1, Location::Location1));

    // Explicit rows beyond the last performance level all stay; nothing is generated.
    auto longer = m_Generator.Generate(Table(12, {{"Performance", "1-5=2"}, {"Price", "1-5=2"}}));
    ASSERT_NE(longer, nullptr);
    EXPECT_EQ(longer->infos.size(), 12u);
    // Still 10 * 12: the rules for levels 1 to 5 do not touch rows that are given explicitly.
    EXPECT_EQ(longer->infos[11].cost, 120);
}

TEST_F(GeneratorTest, CostsRoundHalfToEvenAndWalkingKeepsItsExactValue) {
    auto table = Table(10, {{"Performance", "11-20=1"}, {"Price", "11-20=1.15"}, {"AddWalkingSpeed", "11-20=0.95"}});
    table.levelRows.back().cost = 100;
    table.levelRows.back().walk = 1.00;
    auto config = m_Generator.Generate(table);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->infos[10].cost, 115);
    // 115 * 1.15 = 132.25, stored as a whole number.
    EXPECT_EQ(config->infos[11].cost, 132);  // 132.25
    EXPECT_DOUBLE_EQ(config->infos[10].m_ExactWalk, 0.95);
    EXPECT_DOUBLE_EQ(config->infos[11].m_ExactWalk, 0.9025);
    // Each step multiplies the exact value, 0.9025 * 0.95 = 0.857375. Going on from the rounded
    // 0.9 would give 0.855 and let the error grow with the levels.
    EXPECT_DOUBLE_EQ(config->infos[12].m_ExactWalk, 0.857375);
    EXPECT_DOUBLE_EQ(config->infos[10].walk, 0.95);
    EXPECT_DOUBLE_EQ(config->infos[11].walk, 0.9);
    EXPECT_DOUBLE_EQ(config->infos[12].walk, 0.86);
    // Explicit rows keep an exact walk of 0: the generator starts from the stored walk.
    EXPECT_EQ(config->infos[9].m_ExactWalk, 0);

    // Both inputs lie halfway between two whole numbers; 2 and 4 are the even neighbours.
    EXPECT_EQ(GeneratorBalanceTemplateConfig::RoundHalfEven(2.5), 2);
    EXPECT_EQ(GeneratorBalanceTemplateConfig::RoundHalfEven(3.5), 4);
    // 0.125 has an exact binary value, so this is a true tie and not a rounding accident of the
    // literal.
    EXPECT_DOUBLE_EQ(GeneratorBalanceTemplateConfig::RoundTwoDecimalsAwayFromZero(0.125), 0.13);
    EXPECT_DOUBLE_EQ(GeneratorBalanceTemplateConfig::RoundTwoDecimalsAwayFromZero(-0.125), -0.13);
}

TEST_F(GeneratorTest, FactorsOfALevel) {
    // Each call below adds its rule to this one collection, so the order of the calls is the order
    // in the file.
    BalanceCollection rules;
    // Overlapping rules: the later one in the file wins.
    ASSERT_TRUE(m_Generator.SetBalanceConfig({"Price", "1-100=1.1;50-60=1.2"}, rules));
    ASSERT_TRUE(m_Generator.SetBalanceConfig({"Performance", "1-100=1.5"}, rules));
    ASSERT_TRUE(m_Generator.SetBalanceConfig({"AddWorkersCount", "15;15;30"}, rules));
    // An unknown rule name is accepted and has no effect, so it does not make a table fail.
    ASSERT_TRUE(m_Generator.SetBalanceConfig({"Unknown", "1-10=5"}, rules));
    EXPECT_EQ(GeneratorBalanceTemplateConfig::GetFactor(49, rules).CostFactor, 1.1);
    // Both ends of a range belong to it: 50 and 60 take the later rule, 49 and 61 the earlier one.
    EXPECT_EQ(GeneratorBalanceTemplateConfig::GetFactor(50, rules).CostFactor, 1.2);
    EXPECT_EQ(GeneratorBalanceTemplateConfig::GetFactor(60, rules).CostFactor, 1.2);
    EXPECT_EQ(GeneratorBalanceTemplateConfig::GetFactor(61, rules).CostFactor, 1.1);
    auto at15 = GeneratorBalanceTemplateConfig::GetFactor(15, rules);
    EXPECT_EQ(at15.WorkersCount, 1);  // listed twice, still one worker
    // One performance rule feeds both the mining speed and the worker capacity.
    EXPECT_EQ(at15.MiningSpeedFactor, 1.5);
    EXPECT_EQ(at15.WorkerCapacityFactor, 1.5);
    // A factor of 0 means that no rule covers the level; it is not a multiplier to apply.
    EXPECT_EQ(at15.WalkingSpeedFactor, 0);
    EXPECT_EQ(GeneratorBalanceTemplateConfig::GetFactor(101, rules).CostFactor, 0);
}

TEST_F(GeneratorTest, RuleEntries) {
    struct Case {
        const char* name;
        const char* entries;
        std::vector<PriceInfo> expected;
    };
    // The odd forms are accepted: a single level is a range of one, a third number between dashes
    // is ignored, a trailing semicolon adds no entry, spaces are dropped, a comma works as the
    // decimal point, and letters read as 0.
    const Case cases[] = {
        {"Price", "11-20=1.25", {{11, 20, 1.25}}},
        {"Price", "15=2", {{15, 15, 2}}},
        {"Price", "5-6-7=1.1", {{5, 6, 1.1}}},
        {"Price", "1-10=1.5;11-20=1.25;", {{1, 10, 1.5}, {11, 20, 1.25}}},
        {"Price", " 1 - 2 = 0,5 ", {{1, 2, 0.5}}},
        {"Price", "a-b=c", {{0, 0, 0}}},
    };
    for (const auto& c : cases) {
        BalanceCollection rules;
        ASSERT_TRUE(m_Generator.SetBalanceConfig({c.name, c.entries}, rules)) << c.entries;
        EXPECT_EQ(rules.BalancePriceInfo, c.expected) << c.entries;
    }
    BalanceCollection rules;
    // An entry with nothing around its signs is refused, while the letters above still gave zeros.
    EXPECT_FALSE(m_Generator.SetBalanceConfig({"Price", "-="}, rules));
}

TEST_F(GeneratorTest, ProductsBeyondTheDoubleRangeAreClamped) {
    // Level 2 would cost 1e200 * 1e200 = 1e400, far above the largest double of about 1.8e308.
    auto table = Table(1, {{"Performance", "2-3=1"}, {"Price", "2-3=1e200"}});
    table.levelRows[0].cost = 1e200;
    auto config = m_Generator.Generate(table);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->infos[1].cost, std::numeric_limits<double>::max());
    // Level 3 multiplies the clamped cost by 1e200 again and has to stay at the same limit instead
    // of becoming infinite.
    EXPECT_EQ(config->infos[2].cost, 1.7976931348623157e308);
    EXPECT_EQ(m_Log.Count("GeneratorBalanceTemplateConfig >>> Error ValidateMulti MaxValue to level:2"), 1);
    // The sign is kept: a product that is too low stops at the negative end of the range.
    EXPECT_EQ(m_Generator.ValidateMulti(-1e300, 1e300, 7), -std::numeric_limits<double>::max());
    EXPECT_TRUE(m_Log.Contains("Error ValidateMulti MinValue to level:7"));
}

TEST_F(GeneratorTest, WorkersAreAddedAtTheListedLevels) {
    auto config = m_Generator.Generate(Table(2, {{"Performance", "3-6=1"}, {"Price", "3-6=1"}, {"AddWorkersCount", "4;6;6"}}));
    ASSERT_NE(config, nullptr);
    std::vector<double> workers;
    for (const auto& row : config->infos) workers.push_back(row.workers);
    // Levels 1 to 3 have the one worker of the explicit rows, level 4 adds the second and level 6
    // the third. Listing 6 twice adds one worker, not two.
    EXPECT_EQ(workers, (std::vector<double>{1, 1, 1, 2, 2, 3}));
}

TEST_F(GeneratorTest, BrokenTablesAreRefusedWithTheReason) {
    struct Case {
        BalanceTemplateSource table;
        const char* message;
    };
    // The ranges end at 20 and start again at 22, so level 21 has a performance rule but no price
    // rule.
    auto gap = Table(10, {{"Performance", "11-30=1.1"}, {"Price", "11-20=1.1;22-30=1.1"}});
    auto noPerformanceAt = Table(10, {{"Performance", "11-15=1.1;17-20=1"}, {"Price", "11-20=1.1"}});
    auto noRules = Table(10, {{"Price", "11-20=1.1"}});
    auto noRows = Table(0, {{"Performance", "1-20=1.1"}, {"Price", "1-20=1.1"}});
    auto zeroFactor = Table(10, {{"Performance", "11-20=1.1"}, {"Price", "11-20=0"}});
    // 1e999 does not fit a double, so it fails the same check as the factor of 0.
    auto infinite = Table(10, {{"Performance", "11-20=1.1"}, {"Price", "11-20=1e999"}});
    auto reversed = Table(10, {{"Performance", "20-11=1.1"}, {"Price", "11-20=1.1"}});
    // The range itself is valid; the table is refused for its size, before two billion rows would
    // have to be built.
    auto huge = Table(10, {{"Performance", "11-2000000000=1.1"}, {"Price", "11-2000000000=1.1"}});
    auto skipped = Table(3, {{"Performance", "4-5=1"}, {"Price", "4-5=1"}});
    // The levels now run 1, 2, 5, but the row at position n must hold level n.
    skipped.levelRows[2].level = 5;
    auto negative = Table(3, {{"Performance", "4-5=1"}, {"Price", "4-5=1"}});
    negative.levelRows[1].cost = -4;
    // Each message is only the part of the log text that identifies the reason.
    const Case cases[] = {
        {gap, "MineBalanceTemplate table Island1 - Location1 Mine0: level 21 is covered by no Price rule"},
        {noPerformanceAt, "level 16 is covered by no Performance rule"},
        {noRules, "balancePerformanceInfo == null || balancePerformanceInfo.Count == 0\n Island1 Location1"},
        {noRows, "no level rows"},
        {zeroFactor, "Price 11-20: the factor must be a positive finite number"},
        {infinite, "Price 11-20: the factor must be a positive finite number"},
        {reversed, "Performance 20-11: the levels must satisfy"},
        {huge, "more than 100000 levels"},
        {skipped, "row 3 has level 5"},
        {negative, "level 2 has a negative or non-finite value"},
    };
    for (const auto& c : cases) {
        // Without this, a case could pass on the message of an earlier one, since two of them
        // expect the same text.
        m_Log.Clear();
        EXPECT_EQ(m_Generator.Generate(c.table), nullptr) << c.message;
        EXPECT_TRUE(m_Log.Contains(c.message)) << c.message;
    }
}

}  // namespace
