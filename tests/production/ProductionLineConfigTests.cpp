/*
 * Checks how a production line's level table is read: levels outside the table, the cost of an
 * upgrade, shared big values and the fallbacks for requests it cannot answer. The fixture builds
 * small tables whose figures rise with the row index, so a read from the wrong row shows in the
 * number. The older config is taken from an empty table to one row, and the per-type value cache
 * is tested alone.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "production/LineCache.h"
#include "production/ProductionLineConfigOld.h"

namespace production_line_config_tests_file {

using Utility::Datas::BigIntegerWrapper;

class ProductionLineConfigTest : public testing_support::EngineTest {
protected:
    // Rows 0..count-1; row i costs 100 * i, carries 10 + i and walks 1 + i / 10.
    static ProductionLineConfig Table(int count) {
        ProductionLineConfig config;
        for (int i = 0; i < count; ++i) config.infos.emplace_back(i, 100.0 * i, 1 + i / 10.0, 0.5 * i, 10.0 + i, 1.0 + i, 0.0);
        return config;
    }
};

TEST_F(ProductionLineConfigTest, LevelsBeyondTheTableReadTheLastRow) {
    auto config = Table(3);
    EXPECT_EQ(config.GetMaxLevel(), 2);
    EXPECT_EQ(config.MaxLevels(), 2);
    // Level 7 is held at row 2: walk 1 + 2 / 10 = 1.2, speed 0.5 * 2 = 1, cargo 10 + 2 = 12.
    EXPECT_DOUBLE_EQ(config.GetMoveTime(7), 1.2);
    EXPECT_DOUBLE_EQ(config.GetRssPerSec(7), 1.0);
    EXPECT_EQ(config.GetCargoAmount(7), 12);
    EXPECT_EQ(config.GetWorkersCount(7), 3);
    // An upgrade costs what the next row says: level 0 reads row 1. The last level has no next row
    // and repeats 200, and -5 is raised to 0 before the step to row 1.
    EXPECT_EQ(config.GetUpgradeCost(0), 100);
    EXPECT_EQ(config.GetUpgradeCost(1), 200);
    EXPECT_EQ(config.GetUpgradeCost(2), 200);
    EXPECT_EQ(config.GetUpgradeCost(-5), 100);
    EXPECT_DOUBLE_EQ(config.GetParamMaxValue(ProdParamType::CargoAmount), 12);
    EXPECT_THROW(config.GetParamValueAtLevel(ProdParamType::PiggyBank, 0), std::invalid_argument);
}

TEST_F(ProductionLineConfigTest, BigValuesAreMadeOncePerClampedLevel) {
    auto config = Table(5);
    const BigIntegerWrapper& first = config.GetValue(ProdParamType::CargoAmount, 4);
    // Addresses are compared, not values: levels 4, 5 and 9 all clamp to 4 and must return the
    // same stored object.
    EXPECT_EQ(&first, &config.GetValue(ProdParamType::CargoAmount, 4));
    EXPECT_EQ(&first, &config.GetValue(ProdParamType::CargoAmount, 5));
    EXPECT_EQ(&first, &config.GetCargoAmount(9));
    EXPECT_NE(&first, &config.GetValue(ProdParamType::WorkersCount, 4));
    EXPECT_EQ(first, 14);
}

TEST_F(ProductionLineConfigTest, EffectOnlyTypesAndEmptyTablesGiveOneWithAnError) {
    auto config = Table(2);
    EXPECT_EQ(config.GetParamMaxValue(ProdParamType::PiggyBank), 1);
    EXPECT_TRUE(m_Log.Contains("ProductionLineConfig >>> wrong ProdParamType, is PiggyBank"));

    ProductionLineConfigOld old;
    EXPECT_EQ(old.GetParamMaxValue(ProdParamType::CargoAmount), 1);
    EXPECT_EQ(m_Log.Count("ProductionLineConfigOld >> infos is null or empty"), 1);
    EXPECT_EQ(old.GetCargoAmount(3), 0);
    // With a row present the empty-table branch no longer answers, so the type check is reached.
    old.infos.emplace_back(0, 5, 1, 1, 7, 1, 0);
    EXPECT_EQ(old.GetParamMaxValue(ProdParamType::InstantCash), 1);
    EXPECT_EQ(m_Log.Count("ProductionLineConfigOld >> wrong ProdParamType, is InstantCash"), 1);
}

TEST(LineCacheTest, AddReplacesAndMissingTypesFail) {
    LineCache cache;
    EXPECT_FALSE(cache.TryGetValue(ProdParamType::RssPerSec).Success);
    cache.Add(ProdParamType::RssPerSec, BigIntegerWrapper(3));
    cache.Add(ProdParamType::RssPerSec, BigIntegerWrapper(4));
    auto found = cache.TryGetValue(ProdParamType::RssPerSec);
    ASSERT_TRUE(found.Success);
    EXPECT_EQ(*found.Value, 4);
    EXPECT_FALSE(cache.TryGetValue(ProdParamType::CargoAmount).Success);
}

}  // namespace
