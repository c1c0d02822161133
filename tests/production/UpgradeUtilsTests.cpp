/*
 * Checks the arithmetic of upgrade prices on small tables: the sum for a run of levels, how many
 * levels a balance buys, the range of balances for which that count stays valid, and the number of
 * arrows it gives. Counting levels is the reverse of summing prices, so one table serves both.
 */
#include <gtest/gtest.h>

#include "ShaftTestSupport.h"
#include "production/IResearchBoosts.h"
#include "production/UpgradeUtils.h"

namespace upgrade_utils_tests_file {

using namespace shaft_tests;

class FakeResearchBoosts final : public IResearchBoosts {
public:
    // Answers just the upgrade discount and ignores the group; other boosts are zero.
    float GetBoostInteract(TypeBoostInteract type, ProductionGroup) const override {
        return type == TypeBoostInteract::CheapeningUpgrade ? discount : 0.0f;
    }
    float discount = 0;
};

// A row's first number is the cost of reaching that level, so the step from level 0 to 1 costs 10.
class UpgradeUtilsTest : public testing_support::EngineTest {
protected:
    // Costs of rows 1 to 4: 10, 20, 30, 40.
    std::shared_ptr<ProductionLineConfig> m_Table =
        MakeTable({{0, 1, 1, 1, 1}, {10, 1, 1, 1, 1}, {20, 1, 1, 1, 1}, {30, 1, 1, 1, 1}, {40, 1, 1, 1, 1}});
};

// From level 1, two levels cost 20 + 30 = 50. A count of zero or less costs nothing.
TEST_F(UpgradeUtilsTest, PriceOfARunOfLevels) {
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*m_Table, 0, 3, 1.0), BigIntegerWrapper(60));
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*m_Table, 1, 2, 1.0), BigIntegerWrapper(50));
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*m_Table, 0, 3, 0.5), BigIntegerWrapper(30));
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*m_Table, 0, 0, 1.0), BigIntegerWrapper(0));
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*m_Table, 0, -5, 1.0), BigIntegerWrapper(0));
    // Past the last row every level costs the last row's price.
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*m_Table, 3, 3, 1.0), BigIntegerWrapper(120));
}

TEST_F(UpgradeUtilsTest, PricesOfOneTenAndFiftyLevels) {
    std::vector<std::array<double, 5>> rows;
    // The x50 run ends at row 55, inside the table, so the last row's price is not repeated.
    for (int i = 0; i <= 60; ++i) rows.push_back({static_cast<double>(i * 100), 1, 1, 1, 1});
    auto table = MakeTable(rows);
    // Level 5: the costs of rows 6.., x1 = 600, x10 = 600 + ... + 1500, x50 = 600 + ... + 5500.
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*table, 5, 1, 1.0), BigIntegerWrapper(600));
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*table, 5, 10, 1.0), BigIntegerWrapper(10500));
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*table, 5, 50, 1.0), BigIntegerWrapper(152500));
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*table, 5, 10, 1.5), BigIntegerWrapper(15750));
}

TEST_F(UpgradeUtilsTest, AffordableLevels) {
    const std::vector<std::pair<int, int>> moneyToLevels{{0, 0}, {9, 0}, {10, 1}, {29, 1}, {59, 2}, {60, 3}, {99, 3}, {100, 4}, {1000000, 4}};
    for (auto [money, levels] : moneyToLevels)
        EXPECT_EQ(UpgradeUtils::GetMaxLevelsToBuyNow(*m_Table, 0, BigIntegerWrapper(money), 1.0), levels) << "money " << money;
    // The two levels left cost 30 + 40 = 70. Counting stops at the table's end, although a price
    // can be asked for beyond it.
    EXPECT_EQ(UpgradeUtils::GetMaxLevelsToBuyNow(*m_Table, 2, BigIntegerWrapper(100), 1.0), 2);
    // Doubled, the first two levels cost 20 and 40: 59 pays for one, but both need 60.
    EXPECT_EQ(UpgradeUtils::GetMaxLevelsToBuyNow(*m_Table, 0, BigIntegerWrapper(59), 2.0), 1);
    // At the last level nothing is left to buy.
    EXPECT_EQ(UpgradeUtils::GetMaxLevelsToBuyNow(*m_Table, 4, BigIntegerWrapper(1000000), 1.0), 0);
    EXPECT_EQ(UpgradeUtils::GetArrowsCount(UpgradeUtils::GetMaxLevelsToBuyNow(*m_Table, 4, BigIntegerWrapper(1000000), 1.0)), 0);
}

TEST_F(UpgradeUtilsTest, AffordableCountHoldsWhileTheWalletStaysInItsRange) {
    // 45 buys the levels of 10 and 20: so does every balance from 30 to 59.
    const AffordableLevels counted = UpgradeUtils::CountAffordableLevels(*m_Table, 0, BigIntegerWrapper(45), 1.0);
    EXPECT_EQ(counted.count, 2);
    struct Case {
        int money, level;
        double mul;
        bool holds;
    };
    // The count holds from the 30 it needs to just below the 60 that buys a third level. Another
    // level or multiplier ends it even at 45.
    for (const Case& c : {Case{30, 0, 1.0, true}, Case{59, 0, 1.0, true}, Case{29, 0, 1.0, false}, Case{60, 0, 1.0, false},
                          Case{45, 1, 1.0, false}, Case{45, 0, 2.0, false}})
        EXPECT_EQ(counted.Holds(*m_Table, c.level, c.mul, BigIntegerWrapper(c.money)), c.holds)
            << c.money << " at level " << c.level << " x" << c.mul;
    // Equal costs in another object: the count is tied to the table it was made with, not to the
    // contents.
    auto sameCosts = MakeTable({{0, 1, 1, 1, 1}, {10, 1, 1, 1, 1}, {20, 1, 1, 1, 1}, {30, 1, 1, 1, 1}, {40, 1, 1, 1, 1}});
    EXPECT_FALSE(counted.Holds(*sameCosts, 0, 1.0, BigIntegerWrapper(45))) << "another table";
    // At the table's end a richer wallet buys no more.
    const AffordableLevels all = UpgradeUtils::CountAffordableLevels(*m_Table, 0, BigIntegerWrapper(100), 1.0);
    EXPECT_EQ(all.count, 4);
    EXPECT_TRUE(all.Holds(*m_Table, 0, 1.0, BigIntegerWrapper(1e15)));
    // All four levels cost 100, so there is a lower bound here but no upper one.
    EXPECT_FALSE(all.Holds(*m_Table, 0, 1.0, BigIntegerWrapper(99)));
    EXPECT_FALSE(AffordableLevels{}.Holds(*m_Table, 0, 0.0, BigIntegerWrapper(0))) << "nothing counted yet";
}

TEST_F(UpgradeUtilsTest, ArrowsByAffordableCount) {
    // The steps lie at 1, 10 and 50 levels, and both sides of each are tested.
    const std::vector<std::pair<int, int>> cases{{-3, 0}, {0, 0}, {1, 1}, {9, 1}, {10, 2}, {49, 2}, {50, 3}, {500, 3}};
    for (auto [levels, arrows] : cases) EXPECT_EQ(UpgradeUtils::GetArrowsCount(levels), arrows) << levels;
}

TEST_F(UpgradeUtilsTest, ResearchDiscountNeverMakesAPriceBelowZero) {
    FakeResearchBoosts research;
    auto provided = Hollin::Beans::Provide<IResearchBoosts>(&research);
    research.discount = 0.25f;
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*m_Table, 0, 3, 1.0, ProductionGroup::Mine), BigIntegerWrapper(45));
    // A full discount gives a price of exactly zero, which is valid and logs no error.
    research.discount = 1.0f;
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*m_Table, 0, 3, 1.0, ProductionGroup::Mine), BigIntegerWrapper(0));
    EXPECT_TRUE(m_Log.Errors().empty());
    // 60 x (1 - 1.5) = -30 is raised to 0 and logged once.
    research.discount = 1.5f;
    EXPECT_EQ(UpgradeUtils::GetPriceForLevels(*m_Table, 0, 3, 1.0, ProductionGroup::Mine), BigIntegerWrapper(0));
    EXPECT_EQ(m_Log.Count("Production lib >> price less zero"), 1);
}

}  // namespace
