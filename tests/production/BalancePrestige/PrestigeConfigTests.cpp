/*
 * Checks the lookups of a prestige config, where a price is read at level + 1 and a bonus at the
 * level itself.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "production/BalancePrestige/PrestigeConfig.h"

namespace prestige_config_tests_file {

using namespace CoreGameplay::BalancePrestige;

class PrestigeConfigTest : public testing_support::EngineTest {};

TEST_F(PrestigeConfigTest, PricesAreReadOneAheadAndFactorsAtTheLevel) {
    PrestigeConfig config({Island::Island1, Location::Location2}, {1000, 5000, 20000}, {1.0f, 2.0f, 3.5f}, 4, 50, 3);
    EXPECT_EQ(config.OpenPrice(), 1000);
    // Level -1 stands for a location not yet opened, so it gives the open price at index 0.
    EXPECT_EQ(config.GetPrestigePrice(-1), 1000);
    EXPECT_EQ(config.GetPrestigePrice(0), 5000);
    EXPECT_EQ(config.GetPrestigePrice(1), 20000);
    EXPECT_EQ(config.GetPrestigePrice(2), -1);
    EXPECT_EQ(config.GetPrestigePrice(-2), -1);
    // Adding one to the largest int would overflow, so this level must be turned down before the
    // sum.
    EXPECT_EQ(config.GetPrestigePrice(2147483647), -1);
    EXPECT_EQ(config.GetPrestigeBonus(2), 3.5f);
    EXPECT_EQ(config.GetPrestigeBonus(3), -1);
    EXPECT_EQ(config.GetPrestigeBonus(-1), -1);
    // One message for each of the two bonus lookups outside the table.
    EXPECT_EQ(m_Log.Count("PrestigeConfig.GetPrestigeBonus level out array!"), 2);
    EXPECT_EQ(config.PricePrestigeLevel(), 4);
    EXPECT_EQ(config.HardReward(), 50);
    EXPECT_EQ(config.MaxLvl(), 3);
}

}  // namespace
