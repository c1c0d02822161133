/*
 * Pins down how BigUpdateConfig turns lists of levels into milestones, looks and rewards. The
 * lookups work on lists filled in directly by each test, and the two setters then shift such lists
 * in place.
 */
#include <gtest/gtest.h>

#include "production/BigUpdateConfig.h"

namespace big_update_config_tests_file {

TEST(BigUpdateConfigTest, Milestones) {
    BigUpdateConfig config;
    config.big_update_levels = {25, 50, 100};
    struct Case {
        int level, previous, next;
        bool hasNext;
    };
    // A milestone counts as previous as soon as it is reached: level 25 gives 25 and 50. From the
    // last one on, the expected answers are 0 and -1.
    for (auto c : {Case{10, 0, 25, true}, Case{25, 25, 50, true}, Case{30, 25, 50, true}, Case{99, 50, 100, true},
                   Case{100, 0, -1, false}, Case{500, 0, -1, false}}) {
        EXPECT_EQ(config.GetPrevBigUpdateLevel(c.level), c.previous) << c.level;
        EXPECT_EQ(config.GetNextBigUpdateLevel(c.level), c.next) << c.level;
        EXPECT_EQ(config.HasNextBigUpdate(c.level), c.hasNext) << c.level;
    }
}

TEST(BigUpdateConfigTest, LooksAndRewards) {
    BigUpdateConfig config;
    config.skin_update_levels = {10, 50};
    EXPECT_EQ(config.GetViewID(9), 0);
    EXPECT_EQ(config.GetViewID(10), 1);
    EXPECT_EQ(config.GetViewID(49), 1);
    EXPECT_EQ(config.GetViewID(50), 2);
    EXPECT_TRUE(config.HasViewUpdate(9, 10));
    EXPECT_FALSE(config.HasViewUpdate(10, 49));
    EXPECT_TRUE(config.HasViewUpdate(0, 100));

    // With no rewards listed the answer is 1; a prestige past the list's end, such as 5, takes the
    // first entry.
    EXPECT_EQ(config.GetBigUpdateReward(0), 1);
    config.reward_by_prestige = {3, 5, 8};
    EXPECT_EQ(config.GetBigUpdateReward(1), 5);
    EXPECT_EQ(config.GetBigUpdateReward(5), 3);

    // The setters move the lists in opposite directions: 25 becomes 26, while 10 and 50 become 9
    // and 49.
    config.big_update_levels = {25};
    config.SetUpdateLevels();
    config.SetSkinUpdateLevels();
    EXPECT_EQ(config.big_update_levels, std::vector<int>{26});
    EXPECT_EQ(config.skin_update_levels, (std::vector<int>{9, 49}));
}

}  // namespace
