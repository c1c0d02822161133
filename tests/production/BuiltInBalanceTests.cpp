/*
 * Runs the balance data that ships with the game through the real parsers and compares the results
 * with the locations listed by BigLocationsConfig. The tests therefore guard the data as much as
 * the code: an edited table that loses a location, a shaft or its steady growth fails here. Each
 * parse is checked for success before its value is used.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Resources.h"
#include "production/BalancePrestige/PrestigeConfigsParser.h"
#include "production/BalanceSettings/LocationsBalanceConfigParser.h"
#include "production/BalanceTemplate/MineBalanceTemplateConfigsParser.h"
#include "production/BigLocationsConfig.h"
#include "production/ShaftHardPrice/ShaftHardPriceConfigParser.h"

namespace built_in_balance_tests_file {

using namespace CoreGameplay;

class BuiltInBalanceTest : public testing_support::EngineTest {
protected:
    // A missing resource fails the test but still yields an empty text, so the caller runs on and
    // its own checks report too.
    static std::string Text(const std::string& path) {
        auto text = engine::Resources::LoadText(path);
        EXPECT_TRUE(text) << path;
        return text.value_or("");
    }
};

TEST_F(BuiltInBalanceTest, EveryLocationHasThirtyShaftsALiftAndAWarehouseThatGrowHonestly) {
    BalanceTemplate::MineBalanceTemplateConfigsParser parser;
    auto parsed = parser.Parse(Text("Bundles/common/balance/MineBalanceTemplate"));
    ASSERT_TRUE(parsed.Success);
    // Success alone is not enough: the parser leaves out a broken or duplicate table, logs it and
    // still succeeds.
    EXPECT_TRUE(m_Log.Errors().empty()) << testing::PrintToString(m_Log.Errors());
    auto locations = BigLocationsConfig::Load();
    ASSERT_NE(locations, nullptr);
    for (const auto& key : locations->GetAllLocations()) {
        auto lines = parsed.Value->GetBalanceTemplateConfigs(key);
        ASSERT_NE(lines, nullptr) << key.ToString();
        // Thirty shafts, one lift and one warehouse.
        ASSERT_EQ(lines->size(), 32u) << key.ToString();
        for (const auto& line : *lines) {
            const auto& rows = line->infos;
            for (std::size_t i = 1; i < rows.size(); ++i) {
                ASSERT_GT(rows[i].cost, 0) << key.ToString() << " " << line->Key().ToString() << " level " << rows[i].level;
                // The bound sits below the largest double, about 1.8e308, so a cost that
                // overflowed to infinity fails. NaN fails both comparisons as well.
                ASSERT_LT(rows[i].cost, 1e300);
                // Past the hand-written rows every level costs more and produces more.
                if (i >= 10) {
                    // Index 10 is level 11. Cost must rise strictly, while output and cargo may
                    // stay level from one row to the next.
                    ASSERT_GT(rows[i].cost, rows[i - 1].cost) << line->Key().ToString() << " level " << rows[i].level;
                    ASSERT_GE(rows[i].rss_per_sec, rows[i - 1].rss_per_sec);
                    ASSERT_GE(rows[i].cargo, rows[i - 1].cargo);
                }
            }
        }
    }
    // The first shaft of the first mine: 100 -> 115 -> 132, walking 1.00 -> 0.95 -> 0.9 -> 0.86.
    auto first = parsed.Value->GetBalanceTemplateConfig({Island::Island1, Location::Location1}, LineKey::Mine(0));
    // Index 9 holds level 10. The costs fit a factor of 1.15, as 115 * 1.15 = 132.25 gives 132,
    // and they are whole numbers that can be compared exactly. The walking times are fractions,
    // hence the comparison with a small tolerance.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->infos[9].cost, 100);
    EXPECT_EQ(first->infos[10].cost, 115);
    EXPECT_EQ(first->infos[11].cost, 132);
    EXPECT_EQ(first->infos[9].walk, 1.0);
    EXPECT_DOUBLE_EQ(first->infos[10].walk, 0.95);
    EXPECT_DOUBLE_EQ(first->infos[11].walk, 0.9);
    EXPECT_DOUBLE_EQ(first->infos[12].walk, 0.86);
}

TEST_F(BuiltInBalanceTest, PrestigeLocationsBalanceAndShaftPricesCoverEveryLocation) {
    auto locations = BigLocationsConfig::Load();
    ASSERT_NE(locations, nullptr);
    BalancePrestige::PrestigeConfigsParser prestige;
    auto prices = prestige.Parse(Text("Bundles/common/balance/PrestigeConfigs"));
    BalanceSettings::LocationsBalanceConfigParser balance;
    auto factors = balance.Parse(Text("Configs/LocationsBalance"));
    ShaftHardPrice::ShaftHardPriceConfigParser shafts;
    auto hard = shafts.Parse(Text("Bundles/common/balance/ShaftHardPriceConfig"));
    ASSERT_TRUE(prices.Success && factors.Success && hard.Success);
    EXPECT_TRUE(m_Log.Errors().empty()) << testing::PrintToString(m_Log.Errors());
    for (const auto& key : locations->GetAllLocations()) {
        // This one has to be an ASSERT, because at() below throws for a key that is not in the
        // map.
        ASSERT_TRUE(prices.Value->MapConfigs.count(key)) << key.ToString();
        EXPECT_TRUE(factors.Value->LocationConfigs().count(key)) << key.ToString();
        const auto& config = *prices.Value->MapConfigs.at(key);
        EXPECT_GT(config.GetPrestigePrice(1), config.GetPrestigePrice(0));
        EXPECT_GT(config.GetPrestigeBonus(1), config.GetPrestigeBonus(0));
    }
    // One price entry for each of the thirty shafts that a location has in the balance tables.
    EXPECT_EQ(hard.Value->ShaftsInfo().size(), 30u);
}

// Both folders must hold the same text. If a file were missing from both, the two empty texts
// would match, but the check inside Text would still fail.
TEST_F(BuiltInBalanceTest, TheShippedCopiesMatchTheBundleSources) {
    for (const char* name : {"MineBalanceTemplate", "PrestigeConfigs", "ShaftHardPriceConfig"})
        EXPECT_EQ(Text(std::string("Bundles/common/balance/") + name), Text(std::string("Configs/common/balance/") + name)) << name;
}

}  // namespace
