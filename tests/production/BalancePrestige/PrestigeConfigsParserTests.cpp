/*
 * Parses several prestige tables from one text and checks which of them become configs. A table
 * that repeats a location or has no usable rows is left out, while the parse as a whole still
 * succeeds.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "production/BalancePrestige/PrestigeConfigsParser.h"

namespace prestige_configs_parser_tests_file {

using namespace CoreGameplay::BalancePrestige;

std::string Table(const std::string& title, const std::string& rows) {
    return "##Header{Title:2|Columns:3|Start:4}!##,\n" + title + ",\nPrices,Factor\n" + rows;
}

class PrestigeConfigsParserTest : public testing_support::EngineTest {};

TEST_F(PrestigeConfigsParserTest, OneTablePerLocationTheFirstCounts) {
    PrestigeConfigsParser parser;
    auto result = parser.Parse(Table("Title{Island:Island1|Location:Location2|HardReward:50|MaxLvl:2|PricePrestigeLevel:1}",
                                     "1000,1\n5000,2\n20000,3.5\n") +
                               Table("Title{Island:Island1|Location:Location2}", "7,1\n") +
                               Table("Title{Island:Island2}", "") + Table("Title{Island:Island3}", "100,0\n") +
                               Table("Title{Island:Island4}", "1e999,1\n"));
    ASSERT_TRUE(result.Success);
    const auto& map = result.Value->MapConfigs;
    // Only the first table is left: the second repeats its location, Island2 has no rows, Island3
    // has a factor of 0, and 1e999 is beyond the range of a double.
    ASSERT_EQ(map.size(), 1u);
    const auto& config = *map.at({Island::Island1, Location::Location2});
    EXPECT_EQ(config.OpenPrice(), 1000);
    EXPECT_EQ(config.GetPrestigePrice(0), 5000);
    EXPECT_EQ(config.GetPrestigePrice(1), 20000);
    EXPECT_EQ(config.GetPrestigePrice(2), -1);
    EXPECT_EQ(config.GetPrestigeBonus(2), 3.5f);
    EXPECT_EQ(config.HardReward(), 50);
    EXPECT_EQ(config.MaxLvl(), 2);
    EXPECT_EQ(config.PricePrestigeLevel(), 1);
    // A title that names no location falls back to Location1.
    EXPECT_TRUE(m_Log.Contains("PrestigeConfigs table Island2 - Location1: no rows"));
    EXPECT_TRUE(m_Log.Contains("PrestigeConfigs table Island3 - Location1 row 1 column Factor"));
    EXPECT_TRUE(m_Log.Contains("PrestigeConfigs table Island4 - Location1 row 1 column Prices"));
}

}  // namespace
