/*
 * Checks ParserBalanceToCSV in both directions: middle configs are exported as tab-separated
 * tables, comma-separated tables are read back into middle configs, and a partial set is completed
 * for the remaining locations. The expected text and numbers are written out by hand, so a moved
 * column or a changed row order fails here.
 */
#include <gtest/gtest.h>

#include "production/BalanceTemplate/ParserBalanceToCSV.h"

using namespace CoreGameplay::BalanceTemplate;

namespace {

// Builds a table with one level row and one coefficient range for levels 2 to 20. ProdInfo takes
// walking speed before mining speed, so 1.5 ends up in the last exported column and 0.25 in the
// third. Factors not set here are expected to export as 0.
MiddleConfig Config(Island island, Location location, LineKey line, double factor) {
    MiddleConfig config;
    config.LineKey = line;
    config.Location = LocationKey(island, location);
    config.ProdInfos = {ProdInfo(1, 10, 1.5, 0.25, 4, 1, 0)};
    BalanceTemplateCoefficientToLevel range;
    range.First = 2;
    range.Last = 20;
    range.Value.CostFactor = factor;
    range.Value.MiningSpeedFactor = 1.1;
    config.Coefficients = {range};
    return config;
}

TEST(ParserBalanceToCSVTest, ExportsTemplateTables) {
    auto text = ParserBalanceToCSV::Export({Config(Island::Island2, Location::Location3, LineKey::Mine(4), 1.15)});
    EXPECT_EQ(text,
              "##Header{Title:2|Columns:3|Start:4}!##\n"
              "Title{Island:Island2|Location:Location3|Type:Mine|Id:4}\n"
              "Level\tCost\tMiningSpeed\tWorkerCapacity\tWorkersCount\tWalkingSpeed\n"
              "1\t10\t0.25\t4\t1\t1.5\n"
              "@@@@@\n"
              "Range{First:2|Last:20}\t1.15\t1.1\t0\t0\t0\n");
}

TEST(ParserBalanceToCSVTest, FillsLocationsFromTheTemplates) {
    auto configs = ParserBalanceToCSV::CompleteConfigs({
        Config(Island::Island1, Location::Location1, LineKey::Mine(0), 1.5),
        Config(Island::Island1, Location::Location1, LineKey::Lift(), 1.7),
        Config(Island::Island1, Location::Location1, LineKey::Mine(1), 9),
        Config(Island::Island2, Location::Location1, LineKey::Lift(), 9),
    });
    // Every other line takes its group's template coefficients.
    EXPECT_EQ(configs[2].Coefficients[0].Value.CostFactor, 1.5);
    // The lift of Island2 gives up its own 9 for the 1.7 of the first location's lift.
    EXPECT_EQ(configs[3].Coefficients[0].Value.CostFactor, 1.7);
    // 12 islands without None: 9 with 5 locations, 3 continents with 15; two were present.
    // Every missing location receives the three tables of the first location.
    EXPECT_EQ(configs.size(), 4u + (9 * 5 + 3 * 15 - 2) * 3);
    // The size above is 4 + 88 * 3 = 268. Input tables keep places 0 to 3 and the added ones
    // follow. Island2 - Location1 counts as present with its lift alone, so it gains no shafts.
    EXPECT_EQ(configs[4].Location, LocationKey(Island::Island1, Location::Location2));
    EXPECT_EQ(configs.back().Location, LocationKey(Island::Island7, Location::Location5));
}

}  // namespace

namespace {

TEST(ParserBalanceToCSVTest, ReadsTheOlderLayout) {
    auto configs = ParserBalanceToCSV::ReadMiddleConfigs(
        "##Header{Title:2|Columns:3|Start:4}!##,,,,,\n"
        "Title{Island:Island2|Location:Location2|Type:Lift},,,,,\n"
        "Level,Cost,MiningSpeed,WorkerCapacity,WorkersCount,WalkingSpeed\n"
        "1,10,0.5,4,1,2\n"
        "@@@@@,,,,,\n"
        "Range{First:2|Last:30},1.2,1.1,1.05,0,1.01\n");
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].LineKey, LineKey::Lift());
    EXPECT_EQ(configs[0].Location, LocationKey(Island::Island2, Location::Location2));
    // Walking speed is the last column of the row but the third argument here: the 2 moves ahead
    // of the mining speed 0.5.
    EXPECT_EQ(configs[0].ProdInfos, (std::vector<ProdInfo>{ProdInfo(1, 10, 2, 0.5, 4, 1, 0)}));
    ASSERT_EQ(configs[0].Coefficients.size(), 1u);
    EXPECT_EQ(configs[0].Coefficients[0].Last, 30);
    EXPECT_EQ(configs[0].Coefficients[0].Value.WalkingSpeedFactor, 1.01);
}

}  // namespace
