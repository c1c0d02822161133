// The pass view model: level statuses from the record, the reward selectors, and the view
// settings built from the engine's level settings.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/View/BattlePassViewLevelsStatusesConfigurator.h"
#include "battlepass/View/BattlePassViewSettingsConfigurator.h"
#include "battlepass/View/RewardSelector.h"
#include "world/Rewards/BattlePassPoint.h"

namespace battle_pass_view_model_tests_file {

// Builds a track with one level per entry of `required`, each without rewards and with the same
// price per point.
BattlePassSettings Levels(std::vector<int> required, int price = 2) {
    BattlePassSettings settings;
    for (int points : required) settings.m_LevelSettings.push_back({{}, points, price});
    return settings;
}

class BattlePassViewModelTest : public testing_support::EngineTest {};

TEST_F(BattlePassViewModelTest, TheFreeTrackOpensEachLevelExactlyAtItsPointsAndPricesTheMissingOnes) {
    BattlePassData data("traning_pass");
    data.AddPoints(60);
    const BattlePassSettings levels = Levels({30, 60, 90});
    const auto statuses = BattlePassViewLevelsStatusesConfigurator(data).Configure(&levels);
    ASSERT_EQ(statuses.Statuses().size(), 3u);
    EXPECT_EQ(statuses.CurrentPoints(), 60);
    struct Case {
        bool opened;
        int price;
    };
    // The price is the missing points times the price per point, here 2. With 60 points, the level
    // at 90 costs (90 - 60) * 2 = 60, the one at 60 costs 0, and the one at 30 gives (30 - 60) * 2
    // = -60: a level already passed goes below zero and is not cut off.
    const Case expected[] = {{true, -60}, {true, 0}, {false, 60}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(statuses.Statuses()[i].IsOpened(), expected[i].opened) << i;
        EXPECT_EQ(statuses.Statuses()[i].Price(), expected[i].price) << i;
        // The free track needs no purchase, so a level still out of reach is not opened but does
        // not count as closed either.
        EXPECT_FALSE(statuses.Statuses()[i].IsClose()) << i;
    }
}

TEST_F(BattlePassViewModelTest, AnUnboughtPremiumTrackIsClosedEverywhereButKeepsItsCollectedFlags) {
    BattlePassData data("booster_pass");
    data.AddPoints(100);
    // The record covers level 1 only, collected on the premium track.
    data.SetLevel(0);
    data.MarkCollected(true, 0);
    const BattlePassViewLevelsStatusesConfigurator configurator(data);
    const BattlePassSettings levels = Levels({10, 20});
    auto premium = configurator.ConfigurePremium(&levels);
    ASSERT_EQ(premium.Statuses().size(), 2u);
    // 100 points are more than both levels ask for, so it is the missing purchase alone that keeps
    // them closed.
    for (const auto& status : premium.Statuses()) {
        EXPECT_TRUE(status.IsClose());
        EXPECT_FALSE(status.IsOpened());
    }
    // The saved list is shorter than the levels: the missing one counts as not collected.
    EXPECT_TRUE(premium.Statuses()[0].IsCollected());
    EXPECT_FALSE(premium.Statuses()[1].IsCollected());
    // The configurator was made before the purchase and is used again afterwards, so it has to
    // read the record on each call and not keep a copy.
    data.InappData().SetWasBought(true);
    premium = configurator.ConfigurePremium(&levels);
    EXPECT_TRUE(premium.Statuses()[1].IsOpened());
    EXPECT_FALSE(premium.Statuses()[1].IsClose());
}

TEST_F(BattlePassViewModelTest, NoLevelsGiveNoStatusesButThePoints) {
    BattlePassData data("traning_pass");
    data.AddPoints(7);
    // Missing settings are allowed: the points still come from the record, so a view can show them
    // without any levels.
    const auto statuses = BattlePassViewLevelsStatusesConfigurator(data).Configure(nullptr);
    EXPECT_TRUE(statuses.Statuses().empty());
    EXPECT_EQ(statuses.CurrentPoints(), 7);
    // Settings without levels give the same result as no settings at all.
    const BattlePassSettings none;
    EXPECT_TRUE(BattlePassViewLevelsStatusesConfigurator(data).Configure(&none).Statuses().empty());
}

TEST_F(BattlePassViewModelTest, ASelectorGivesALevelsRewardsOnlyInsideTheTrack) {
    // Two levels: the first has one reward, the second has none.
    RewardSelector selector({BattlePassLevelViewSettings({RewardView("a", 1, "one", "t", "s")}, 10, 1),
                             BattlePassLevelViewSettings({}, 20, 1)});
    // -1 and 2 lie just outside the two levels. They give no value, which differs from the empty
    // list of a level that exists but has no rewards.
    for (int outside : {-1, 2}) EXPECT_FALSE(selector.SelectRewards(outside).has_value()) << outside;
    ASSERT_TRUE(selector.SelectRewards(0).has_value());
    EXPECT_EQ(selector.SelectRewards(0)->front().Description(), "one");
    EXPECT_TRUE(selector.SelectRewards(1)->empty());
    // Index 5 is skipped, not answered with an empty list, so three indexes give two lists. They
    // follow the order asked for: first the empty one of level 1, then the single reward of level
    // 0. A position in the result therefore need not match the position in the request.
    const std::vector<int> indexes{1, 5, 0};
    const auto lists = selector.SelectRewards(&indexes);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[0].empty());
    EXPECT_EQ(lists[1].size(), 1u);
    EXPECT_TRUE(selector.SelectRewards(nullptr).empty());
}

TEST_F(BattlePassViewModelTest, ViewSettingsNeedBothTracksAndKeepEveryLevelsPointsAndPrice) {
    // Turns any reward into the same view with an amount of 5. The reward added below is made with
    // 1, so finding 5 in the result shows that the view came from this callback.
    const BattlePassViewSettingsConfigurator configurator([](const IReward&) { return std::optional<RewardView>(RewardView("icon", 5, "five", "t", "s")); });
    const BattlePassSettings free = Levels({10, 20}, 3);
    // One track is not enough whichever is missing: there is no half-filled result, just none.
    EXPECT_FALSE(configurator.Configure(&free, nullptr).has_value());
    EXPECT_FALSE(configurator.Configure(nullptr, &free).has_value());
    BattlePassSettings premium = Levels({10, 20}, 3);
    // The premium track's first level alone gets a reward, so a mix-up of the two tracks would
    // show in the checks below.
    premium.m_LevelSettings[0].m_Rewards.push_back(std::make_shared<BattlePassPoint>("traning_pass", 1));
    const auto view = configurator.Configure(&free, &premium);
    ASSERT_TRUE(view.has_value());
    ASSERT_EQ(view->LevelSettings().size(), 2u);
    EXPECT_EQ(view->LevelSettings()[1].RequiredPoints(), 20);
    // The price per point is carried over as it is, not multiplied by the points as in the level
    // statuses.
    EXPECT_EQ(view->LevelSettings()[1].Price(), 3);
    EXPECT_TRUE(view->LevelSettings()[0].RewardViews().empty());
    ASSERT_EQ(view->PremiumLevelSettings()[0].RewardViews().size(), 1u);
    EXPECT_EQ(view->PremiumLevelSettings()[0].RewardViews()[0].Amount(), 5);
}

}  // namespace battle_pass_view_model_tests_file
