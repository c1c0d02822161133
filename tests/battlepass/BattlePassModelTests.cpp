/*
 * Tests the core of a pass without the manager or a save: a track that turns points into levels,
 * and the collector that passes the rewards of a level to handlers. Track builds a pass whose
 * levels carry empty rewards, and a recording collector notes the threshold of each grant, so
 * order and repeats can be read as plain numbers. The level is not known from construction, so
 * tests that need it call LevelUp first. The last test uses the real collector with its handler
 * map.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "battlepass/core/BattlePass.h"
#include "battlepass/core/BattlePassContainer.h"
#include "battlepass/core/BattlePassMapRewards.h"
#include "battlepass/core/BattlePassReward.h"
#include "battlepass/core/BattlePassRewardCollector.h"
#include "world/Rewards/BattlePassPoint.h"
#include "world/Rewards/GemsReward.h"

namespace battle_pass_model_tests_file {

using namespace BattlePass::Core;
using BattlePass::Core::BattlePassReward;

// Records which level was granted, by its threshold.
class RecordingCollector final : public IBattlePassRewardCollector {
public:
    // The threshold serves as the name of the level, so grants can be told apart only if
    // thresholds differ.
    void CollectReward(const IBattlePassContainer& container) override { granted.push_back(container.GetPointsToLevelup()); }
    std::vector<int> granted;
};

struct Track {
    // Shared with the pass, so a test can read the grants from here while the pass writes them.
    std::shared_ptr<RecordingCollector> collector = std::make_shared<RecordingCollector>();
    std::unique_ptr<BattlePass::Core::BattlePass> pass;

    Track(std::vector<int> thresholds, int points) {
        BattlePass::Core::BattlePass::Containers containers;
        // The levels keep the order they are given in and are not sorted, which one of the cases
        // below depends on.
        for (int t : thresholds) containers.push_back(std::make_shared<BattlePassContainer>(t, std::make_shared<BattlePassReward>(RewardList{})));
        pass = std::make_unique<BattlePass::Core::BattlePass>(points, 0, 0, std::move(containers), collector);
    }
};

class BattlePassModelTest : public testing_support::EngineTest {};

TEST_F(BattlePassModelTest, ThresholdsGiveTheLevelOfTheLeadingReachedOnes) {
    struct Case {
        std::vector<int> thresholds;
        int points;
        int level;
    };
    // The level is the number of reached thresholds counted from the front up to the first
    // unreached one. With {10, 40, 20} and 30 points, 10 is reached and 40 is not, so counting
    // stops at 1 although 20 would fit.
    const std::vector<Case> cases = {
        {{10, 20, 30}, 25, 2},      // between two thresholds
        {{10, 20, 30}, 20, 2},      // exactly on a threshold
        {{10, 20, 30}, 9, 0},       // below the first
        {{10, 20, 30}, 1000, 3},    // past the last level
        {{10, 10, 20}, 10, 2},      // equal thresholds are reached together
        {{10, 40, 20}, 30, 1},      // a lower threshold behind an unreached one waits for it
        {{}, 50, 0},                // no levels at all
    };
    for (const auto& c : cases) {
        Track track(c.thresholds, c.points);
        // One call climbs as many levels as the points allow, not just one.
        track.pass->LevelUp();
        EXPECT_EQ(track.pass->GetLevel(), c.level) << "points " << c.points;
    }
}

TEST_F(BattlePassModelTest, AddingPointsReportsWhetherALevelWasGained) {
    Track track({10, 20, 30}, 25);
    track.pass->LevelUp();
    // 25 + 5 reaches 30, the last threshold, so a level is gained and the track is full.
    EXPECT_TRUE(track.pass->AddPointsWithAutoLevelUp(5));
    EXPECT_EQ(track.pass->GetLevel(), 3);
    m_Log.Clear();
    EXPECT_FALSE(track.pass->AddPointsWithAutoLevelUp(0));
    EXPECT_TRUE(m_Log.Contains("Battle pass already at max level"));
    EXPECT_EQ(track.pass->GetPoints(), 30);

    Track low({10, 20}, 0);
    // 9 points gain no level but are kept, so one more makes 10 and reaches the first.
    EXPECT_FALSE(low.pass->AddPointsWithAutoLevelUp(9));
    EXPECT_TRUE(low.pass->AddPointsWithAutoLevelUp(1));
    EXPECT_EQ(low.pass->GetLevel(), 1);
}

TEST_F(BattlePassModelTest, NegativePointsAreLoggedAndStillAdded) {
    Track track({10}, 5);
    // The track only logs a negative amount and still adds it: 5 - 3 = 2. Refusing such amounts is
    // left to the manager above it.
    track.pass->AddPoints(-3);
    EXPECT_EQ(track.pass->GetPoints(), 2);
    EXPECT_TRUE(m_Log.Contains("why you try add negative points?"));
}

TEST_F(BattlePassModelTest, CollectRewardsGrantsEachReachedLevelOnceInOrder) {
    Track track({10, 20, 30}, 20);
    track.pass->LevelUp();
    track.pass->CollectRewards();
    EXPECT_EQ(track.collector->granted, (std::vector<int>{10, 20}));
    // The track remembers how far it has granted, so a repeat gives nothing, and after 10 more
    // points only the third level follows.
    track.pass->CollectRewards();
    EXPECT_EQ(track.collector->granted, (std::vector<int>{10, 20}));
    track.pass->AddPointsWithAutoLevelUp(10);
    track.pass->CollectRewards();
    EXPECT_EQ(track.collector->granted, (std::vector<int>{10, 20, 30}));
}

TEST_F(BattlePassModelTest, TryCollectGrantsOnlyReachedLevelsAndLeavesTheGuardToTheCaller) {
    Track track({10, 20, 30}, 20);
    track.pass->LevelUp();
    // The argument is an index from 0. With 20 points, 2 is not reached yet, 3 is past the end and
    // -1 is before the start.
    for (int level : {2, 3, -1}) EXPECT_FALSE(track.pass->TryCollectRewards(level)) << level;
    EXPECT_TRUE(track.collector->granted.empty());
    EXPECT_TRUE(track.pass->TryCollectRewards(1));
    // A second call grants the level again. The caller has to remember what was collected, as the
    // manager does with the marks in its record.
    EXPECT_TRUE(track.pass->TryCollectRewards(1));
    EXPECT_EQ(track.collector->granted, (std::vector<int>{20, 20}));
    // Granting single levels does not move the count of levels taken.
    EXPECT_EQ(track.pass->RewardsTakenLevel(), 0);
}

TEST_F(BattlePassModelTest, ANegativeThresholdIsLoggedAndKept) {
    BattlePassContainer container(-5, nullptr);
    EXPECT_TRUE(m_Log.Contains("why bumber of points in container is negative?"));
    // The negative threshold works like any other: -5 points reach it and -6 do not.
    EXPECT_TRUE(container.IsComplete(-5));
    EXPECT_FALSE(container.IsComplete(-6));
}

// Counts the rewards it handles.
class CountingHandler final : public IBattlePassHandler {
public:
    void Handle(const IReward&) override { ++handled; }
    int handled = 0;
};

TEST_F(BattlePassModelTest, TheMapCollectorHandsEachRewardToTheHandlerOfItsClass) {
    auto map = std::make_shared<BattlePassMapRewards>();
    BattlePass::Core::BattlePassRewardCollector collector(map);
    auto points = std::make_shared<CountingHandler>();
    EXPECT_TRUE(collector.Register(typeid(BattlePassPoint), points));
    // A class can have one handler. The second registration is refused and the first stays, as the
    // count of 2 below shows.
    EXPECT_FALSE(collector.Register(typeid(BattlePassPoint), std::make_shared<CountingHandler>()));
    EXPECT_TRUE(m_Log.Contains("you try to register one more hadler with same reward"));

    // The gems in the middle have no handler. That is logged and the list goes on, so both point
    // rewards are handled.
    RewardList rewards{std::make_shared<BattlePassPoint>("booster_pass", 5), std::make_shared<GemsReward>(0, 3), std::make_shared<BattlePassPoint>("traning_pass", 1)};
    BattlePassContainer level(10, std::make_shared<BattlePassReward>(rewards));
    collector.CollectReward(level);
    EXPECT_EQ(points->handled, 2);
    EXPECT_TRUE(m_Log.Contains("Cant resolve handler by key: GemsReward"));

    // A level without a reward object is logged and reaches no handler, so the count stays at 2.
    collector.CollectReward(BattlePassContainer(10, nullptr));
    EXPECT_EQ(points->handled, 2);
    EXPECT_TRUE(m_Log.Contains("IBattlePassContainer"));
}

}  // namespace
