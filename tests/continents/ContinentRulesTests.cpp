/*
 * Checks two ContinentRules functions on plain values, with no fixture and no state shared between
 * the tests beyond the constant keys. The download cases build a small table with Mines, whose
 * order of keys decides which location follows which. The reward case passes finished reward views
 * and looks at how many come back and how their text is formed.
 */
#include <gtest/gtest.h>

#include "continents/ContinentRules.h"

namespace {

using Utility::Datas::BigIntegerWrapper;

const LocationKey kFirst{Island::Continent1, Location::Location1};
const LocationKey kSecond{Island::Continent1, Location::Location2};
const LocationKey kThird{Island::Continent2, Location::Location1};

AllMinesTasksConfig Mines(const std::vector<LocationKey>& keys) {
    std::vector<MineTasksConfig> mines;
    // The rules tested here depend on the keys and their order, so each mine has no tasks, no
    // reward sums and the same price.
    for (std::size_t i = 0; i < keys.size(); ++i)
        mines.emplace_back(std::vector<TaskConfig>{}, keys[i], static_cast<int>(i), BigIntegerWrapper(1000), Island::Island1, MineTasksConfig::RewardSums{});
    return AllMinesTasksConfig(std::move(mines));
}

TEST(ContinentRulesTest, TheMineInPlayAndTheNextOneDownloadAhead) {
    const AllMinesTasksConfig mines = Mines({kFirst, kSecond, kThird});
    struct Case {
        LocationKey current;
        std::vector<LocationKey> ahead;
    };
    // The last mine, kThird, has no successor, so its list holds just itself; kSecond is followed
    // by a mine on another continent.
    for (const Case& c : {Case{kFirst, {kFirst, kSecond}}, Case{kSecond, {kSecond, kThird}}, Case{kThird, {kThird}}}) {
        SCOPED_TRACE(c.current.ToString());
        EXPECT_EQ(ContinentRules::LocationsAhead(mines, c.current), c.ahead);
    }
    // A location the table does not hold is still the one in play; nothing follows it.
    const LocationKey home{Island::Island1, Location::Location1};
    EXPECT_EQ(ContinentRules::LocationsAhead(mines, home), std::vector<LocationKey>{home});
}

TEST(ContinentRulesTest, TheRewardWindowListsTheFirstTwoRewardsWithTheirAmounts) {
    const std::vector<RewardView> paid{RewardView("gem_blue", 5, "Blue gems", "Gems", "Continent1"),
                                       RewardView("hard", BigIntegerWrapper::Parse("1500"), "Diamonds", "HardCurrency", "", std::string("1h")),
                                       RewardView("gem_red", 7, "Red gems", "Gems", "Continent2")};
    const auto shown = ContinentRules::ShownRewards(paid);
    // The third reward, gem_red, is dropped.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Description(), "x5 Blue gems");
    EXPECT_EQ(shown[0].RewardIcon(), "gem_blue");
    EXPECT_EQ(shown[0].RewardSubType(), "Continent1");
    // The amount is shortened in the text, but Value keeps the full 1500.
    EXPECT_EQ(shown[1].Description(), "x" + BigIntegerWrapper::Parse("1500").ToShortValue() + " Diamonds");
    EXPECT_EQ(shown[1].Value(), BigIntegerWrapper::Parse("1500"));
    EXPECT_EQ(shown[1].Time(), std::optional<std::string>("1h"));
    // No rewards give an empty list, so a caller need not have two of them.
    EXPECT_TRUE(ContinentRules::ShownRewards({}).empty());
}

}  // namespace
