/*
 * Parses a table of balance factors by location and checks that bad rows are logged and skipped
 * without failing the rest.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "production/BalanceSettings/LocationsBalanceConfigParser.h"

namespace locations_balance_config_parser_tests_file {

using namespace CoreGameplay::BalanceSettings;

class LocationsBalanceConfigParserTest : public testing_support::EngineTest {};

TEST_F(LocationsBalanceConfigParserTest, RowsByLocation) {
    LocationsBalanceConfigParser parser;
    // Keys count from 0, so island 0 with location 1 is Island1 with Location2. The last key has
    // no closing brace.
    auto result = parser.Parse(
        "##Header{Columns:2|Start:3}!##,,,\nlocationKey,startShaft,productionFactor,costFactor\n"
        "Key{Island:0|Location:1},5,1.5,2\n"
        "Key{Island:2|Location:0},,1.25,1\n"
        "Key{Island:0|Location:1},7,3,3\n"
        "Key{Island:3|Location:0},1,,1\n"
        "Key{Island:50|Location:0},1,1,1\n"
        "Key{Island:1,1,1,1\n");
    ASSERT_TRUE(result.Success);
    const auto& rows = result.Value->LocationConfigs();
    // Only rows 1 and 2 of the six are kept.
    ASSERT_EQ(rows.size(), 2u);
    const auto& first = rows.at({Island::Island1, Location::Location2});
    // The first row of a location wins, so this is 5 and not the 7 of row 3.
    EXPECT_EQ(first.StartShaft(), 5);
    EXPECT_EQ(first.ProductionFactor(), 1.5);
    EXPECT_EQ(first.CostFactor(), 2);
    // No start shaft: the factors apply from the first shaft.
    EXPECT_EQ(rows.at({Island::Island3, Location::Location1}).StartShaft(), 0);
    EXPECT_TRUE(m_Log.Contains("LocationsBalance row 3 column locationKey: Island1 - Location2 is listed twice"));
    // Row numbers in the messages count data rows from 1. An empty factor is an error, unlike an
    // empty start shaft.
    EXPECT_TRUE(m_Log.Contains("LocationsBalance row 4 column productionFactor: not a positive factor"));
    EXPECT_TRUE(m_Log.Contains("LocationsBalance row 5 column locationKey: no such location"));
    EXPECT_TRUE(m_Log.Contains("LocationsBalance row 6 column locationKey"));
}

}  // namespace
