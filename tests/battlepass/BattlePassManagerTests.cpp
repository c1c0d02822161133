/*
 * Drives the manager of one pass through start, points, collecting, buying a level, the end of a
 * run and a stop. Make builds it over the record, config, view and collector held by the fixture,
 * and the tests play the user by calling the actions that the manager puts into the view. Results
 * show up in the record, the calls seen by the view, the thresholds of granted levels and the
 * analytics events. Most operations need StartBattlePass first, and the tests also check what is
 * refused without it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "EngineFixture.h"
#include "PassTestSupport.h"
#include "battlepass/Engine/BattlePassManager.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "world/Currency/HardCurrencyController.h"

namespace battle_pass_manager_tests_file {

using namespace pass_tests;
using Utility::Datas::BigIntegerWrapper;

class BattlePassManagerTest : public testing_support::EngineTest {
protected:
    // Replaces the record, the config and the manager, but not the view or the collector, so what
    // those recorded stays when a test calls this twice. The price is for one missing point, not
    // for a level.
    void Make(std::vector<int> thresholds, int savedPoints, int price = 3) {
        config = Config("booster_pass", std::move(thresholds), price);
        data = BattlePassData("booster_pass");
        data.AddPoints(savedPoints);
        BattlePassManager::Options options;
        options.m_RewardCollector = levels;
        options.m_RewardsBuilder = BuildGems;
        manager = std::make_unique<BattlePassManager>(data, config, &view, options);
    }
    HardCurrencyController* Hard(int balance) {
        // PreInit and Load come before the balance is added. Load with null stands for no save and
        // leaves a balance of 0, so the total is exactly what the test asks for.
        auto* hard = engine::GameObject::Create("Hard")->AddComponent<HardCurrencyController>();
        hard->PreInit();
        hard->Load(nullptr);
        if (balance > 0) hard->AddValue(BigIntegerWrapper(balance));
        return hard;
    }

    BattlePassConfig config;
    BattlePassData data;
    RecordingView view;
    std::shared_ptr<RecordingLevelCollector> levels = std::make_shared<RecordingLevelCollector>();
    RecordingAnalytics analytics;
    engine::Subscription provided;
    void SetUp() override {
        EngineTest::SetUp();
        // After the engine's reset, which drops what was offered before.
        provided = Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics);
    }
    // Declared last and so destroyed first, while the record and the view it works on still exist.
    std::unique_ptr<BattlePassManager> manager;
};

TEST_F(BattlePassManagerTest, SavedPointsGiveTheLevelAtStartAndPointsFromPlayRaiseIt) {
    // 90 is below the first threshold of 100, so the pass starts at level 0; the 10 points added
    // next land exactly on it.
    Make({100, 250, 500}, 90);
    manager->StartBattlePass();
    EXPECT_EQ(manager->GetLevel(), 0);
    EXPECT_EQ(view.Count("InitBattlePass booster_pass"), 1);

    manager->AddPoints(10);
    EXPECT_EQ(manager->GetLevel(), 1);
    EXPECT_EQ(data.Points(), 100);
    EXPECT_EQ(view.Count("NewLevel booster_pass"), 1);
    auto stages = analytics.Named("booster_pass_stage");
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].parameters, (nlohmann::json{{"lvl", 1}, {"gold", 0}}));

    // Points that reach no new level are kept but announce nothing.
    manager->AddPoints(20);
    EXPECT_EQ(data.Points(), 120);
    EXPECT_EQ(view.Count("NewLevel booster_pass"), 1);

    // Both tracks move together.
    EXPECT_EQ(manager->Track(true)->GetLevel(), 1);
}

TEST_F(BattlePassManagerTest, TheStageEventSaysGoldOnceThePremiumProductWasBoughtThisRun) {
    Make({10}, 0);
    // Only the purchase count is raised and the premium flag stays unset, so gold in the event
    // comes from the count of this run.
    data.AddBuyCount(IAppType::Pass, 1);
    manager->StartBattlePass();
    manager->AddPoints(10);
    auto stages = analytics.Named("booster_pass_stage");
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].parameters["gold"], 1);
}

TEST_F(BattlePassManagerTest, WrongAmountsAndPointsBeforeTheStartAreRefusedAndChangeNothing) {
    Make({100, 250, 500}, 90);
    manager->AddPoints(50);
    EXPECT_TRUE(m_Log.Contains("BattlePass >> try add points, but battle pass wasn't started"));
    EXPECT_EQ(data.Points(), 90);

    manager->StartBattlePass();
    // Zero, a negative amount and the smallest one that overflows: 90 + (max - 89) is one more
    // than an int can hold.
    for (int points : {0, -5, std::numeric_limits<int>::max() - 89}) {
        m_Log.Clear();
        manager->AddPoints(points);
        EXPECT_TRUE(m_Log.Contains("BattlePass >> wrong points [" + std::to_string(points) + "], current [90]")) << points;
        EXPECT_EQ(data.Points(), 90);
        EXPECT_EQ(manager->Track(false)->GetPoints(), 90);
    }
    // The largest total that fits is still taken.
    manager->AddPoints(std::numeric_limits<int>::max() - 90);
    EXPECT_EQ(data.Points(), std::numeric_limits<int>::max());
    EXPECT_EQ(manager->GetLevel(), 3);
}

TEST_F(BattlePassManagerTest, ALevelIsCollectedOnceAndPremiumOnlyWithPremium) {
    // 20 points reach the thresholds 10 and 20, so the indexes 0 and 1 can be collected and 2
    // can't.
    Make({10, 20, 30}, 20);
    manager->StartBattlePass();
    view.actions.m_Collect("booster_pass", 0);
    // The repeat must be stopped by the mark in the record, because the track itself would grant
    // the level again.
    view.actions.m_Collect("booster_pass", 0);
    EXPECT_EQ(levels->granted, (std::vector<int>{10}));
    EXPECT_EQ(view.Count("ShowBattlePassReward 0"), 1);
    ASSERT_EQ(data.LevelStatuses().size(), 1u);
    EXPECT_TRUE(data.LevelStatuses()[0].m_Collected);
    // The premium list grows along with the free one, though nothing was collected there.
    EXPECT_EQ(data.PremiumLevelStatuses().size(), 1u);

    // An unreached level is not collected.
    view.actions.m_Collect("booster_pass", 2);
    EXPECT_EQ(levels->granted.size(), 1u);

    // Level 1 is reached, so the missing premium flag alone refuses this. The view hears nothing
    // either.
    view.actions.m_CollectPremium("booster_pass", 1);
    EXPECT_EQ(levels->granted.size(), 1u);
    EXPECT_EQ(view.Count("ShowPremiumBattlePassReward 1"), 0);

    data.InappData().SetWasBought(true);
    view.actions.m_CollectPremium("booster_pass", 1);
    view.actions.m_CollectPremium("booster_pass", 1);
    // Both tracks report to the same collector. The 20 comes from the premium track and was
    // granted once for two calls.
    EXPECT_EQ(levels->granted, (std::vector<int>{10, 20}));
    EXPECT_EQ(view.Count("ShowPremiumBattlePassReward 1"), 1);
    EXPECT_EQ(data.LevelStatuses().size(), 2u);
    // The marks are kept per track: level 1 is collected as premium and still open as free.
    EXPECT_FALSE(data.LevelStatuses()[1].m_Collected);
}

TEST_F(BattlePassManagerTest, TheEndOfARunGrantsEveryReachedLevelNotCollectedOnEachTrack) {
    struct Case {
        bool premium;
        std::vector<int> free, premiumLevels;
    };
    for (const Case& c : {Case{true, {1, 2}, {0, 1, 2}}, Case{false, {1, 2}, {}}}) {
        // 30 points reach the indexes 0, 1 and 2 of four levels. Index 0 is collected by hand on
        // the free track, so the end has 1 and 2 left there, and all three on the premium track if
        // it was bought.
        Make({10, 20, 30, 40}, 30);
        data.InappData().SetWasBought(c.premium);
        manager->StartBattlePass();
        view.actions.m_Collect("booster_pass", 0);
        manager->CollectRewards();
        EXPECT_EQ(view.shownFree, c.free);
        EXPECT_EQ(view.shownPremium, c.premiumLevels);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(data.LevelStatuses()[i].m_Collected);
        // The unreached fourth level gets no entry.
        EXPECT_EQ(data.LevelStatuses().size(), 3u);

        // A second end grants nothing more.
        const auto granted = levels->granted.size();
        manager->CollectRewards();
        EXPECT_TRUE(view.shownFree.empty());
        EXPECT_EQ(levels->granted.size(), granted);
        // The collector is shared by both cases, so its list is emptied for the next one.
        levels->granted.clear();
    }
}

TEST_F(BattlePassManagerTest, CollectingAtTheEndNeedsTheStartedTracks) {
    // The level is reached and its reward is due, so only the missing start can be the reason for
    // refusing.
    Make({10}, 10);
    manager->CollectRewards();
    EXPECT_TRUE(m_Log.Contains("BattlePass >> try collect rewards, but battle pass wasn't start"));
    EXPECT_EQ(view.Count("ShowRewards"), 0);
}

TEST_F(BattlePassManagerTest, BuyingALevelPaysForTheMissingPointsExactlyOnce) {
    // From 240 to the next threshold of 250 are 10 points, which cost 30 at 3 each. Of the balance
    // of 40, 10 remain.
    Make({100, 250, 500}, 240, 3);
    auto* hard = Hard(40);
    manager->StartBattlePass();
    view.actions.m_BuyLevel();
    EXPECT_EQ(data.Points(), 250);
    EXPECT_EQ(manager->GetLevel(), 2);
    // The balance is pinned from both sides: 10 can be paid and 11 can't.
    EXPECT_TRUE(hard->CanBuy(BigIntegerWrapper(10)));
    EXPECT_FALSE(hard->CanBuy(BigIntegerWrapper(11)));
    EXPECT_EQ(view.Count("CloseBuyLevelWindow"), 1);
    EXPECT_EQ(analytics.Named("booster_pass_stage").size(), 1u);
    // A bought level sends the stage event but closes the purchase window instead of announcing a
    // new level.
    EXPECT_EQ(view.Count("NewLevel booster_pass"), 0);

    // 250 more points cost 750: refused, nothing spent or added.
    view.actions.m_BuyLevel();
    EXPECT_EQ(data.Points(), 250);
    EXPECT_TRUE(hard->CanBuy(BigIntegerWrapper(10)));
    EXPECT_EQ(view.Count("CloseBuyLevelWindow"), 1);
}

TEST_F(BattlePassManagerTest, ALevelIsNotSoldPastTheLastOneOrToAStoppedPass) {
    Make({100}, 100);
    auto* hard = Hard(1000);
    manager->StartBattlePass();
    view.actions.m_BuyLevel();
    EXPECT_TRUE(m_Log.Contains("BattlePass >> doesn't find not reached config"));

    // The 50 missing points would cost 150 and the balance is 1000, so only the missing start
    // stands in the way.
    Make({100, 200}, 150);
    // These actions came from the manager that Make has just destroyed, so they are dropped and
    // the new one is called directly.
    view.actions = {};
    manager->BuyLevel();
    EXPECT_TRUE(hard->CanBuy(BigIntegerWrapper(1000)));
    EXPECT_EQ(data.Points(), 150);
}

TEST_F(BattlePassManagerTest, AStopAndANewStartRebuildTheSameTracksFromTheRecord) {
    Make({10, 20, 30}, 0);
    manager->StartBattlePass();
    manager->AddPoints(25);
    manager->OffBattlePass();
    EXPECT_FALSE(manager->WasStarted());
    EXPECT_EQ(view.Count("OffBattlePass booster_pass"), 1);
    // -1 means there are no tracks, unlike 0, which is a started pass without a reached level.
    EXPECT_EQ(manager->GetLevel(), -1);
    manager->StartBattlePass();
    // The stop kept the 25 points in the record, and the level is worked out from them again: 10
    // and 20 are reached, 30 is not.
    EXPECT_EQ(manager->GetLevel(), 2);
    EXPECT_EQ(manager->Track(true)->GetLevel(), 2);
}

}  // namespace
