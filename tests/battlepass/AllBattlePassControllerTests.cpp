/*
 * Drives AllBattlePassController with real pass data components and a real time controller, while
 * fakes and recorders take the place of the config table, the offers, the view, the weekend event
 * and the level rewards. SetUp builds the components and the tables; a test then adjusts the
 * tables or the first mine's state and only afterwards calls Init(Services()). From there it
 * raises the fixture's events or calls the controller, lets a few frames pass where a pass has to
 * change state, and reads the result from the pass data, the log and the recorders.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "PassTestSupport.h"
#include "battlepass/Data/BattlePassBoosterDataController.h"
#include "battlepass/Data/BattlePassTraningDataController.h"
#include "battlepass/Data/BattlePassWeekendDataController.h"
#include "battlepass/Orchestration/AllBattlePassController.h"
#include "battlepass/Rewards/BattlePassPointCollector.h"
#include "battlepass/Rewards/BattlePassPremiumCollector.h"
#include "battlepass/Timing/BattlePassTimeController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "world/Rewards/BattlePassPoint.h"

namespace all_battle_pass_controller_tests_file {

using namespace pass_tests;

// An id that is not in the map gives null, which is how a test makes a pass missing from the
// table. The pointers lead into the map itself, so an entry must not be erased once the controller
// may hold one.
class FakeConfigs final : public IBattlePassConfigController {
public:
    std::map<std::string, BattlePassConfig> configs;
    const BattlePassConfig* GetConfig(const std::string& index) override {
        auto it = configs.find(index);
        return it == configs.end() ? nullptr : &it->second;
    }
};

// Answers as the pass offers do: an offer may be bought while this run's purchases of its
// product are below its "count_max_buy_event".
class FakeOffers final : public IBattlePassOfferController {
public:
    // The settings carry the lookup from a pass id to its data and config. Until they are set,
    // CheckShowOffer has nothing to look in and answers false.
    void SetSetting(BattlePassOfferSettings settings) override { m_Settings = std::move(settings); }
    bool CheckShowOffer(const ::BattlePassReward& reward) override {
        if (!m_Settings.m_Find) return false;
        auto [data, config] = m_Settings.m_Find(reward.IndexBattlePass());
        if (!data || !config) return false;
        const OfferRewardConfig* offer = config->FindOffer(reward.InAppType());
        // With a limit of 1, a count of 0 allows the purchase, and after one purchase 1 < 1
        // refuses it. A product the table does not sell is refused as well.
        return offer && data->GetBuyCount(reward.InAppType()) < offer->m_CountMaxBuyEvent;
    }
    void StartBattlePass(const std::string&) override {}
    void OffBattlePass(const std::string&) override {}
    void UpdateState(const ::BattlePassReward&) override {}
    void ShowOfferBattlePass(const ::BattlePassReward&) override {}

private:
    BattlePassOfferSettings m_Settings;
};

// The timer, the flag and the event are independent here: raising the event changes neither of the
// others, so a test sets both before it invokes.
class FakeWeekend final : public IWeekendMineState {
public:
    std::optional<RefTimer> timer;
    bool running = false;
    std::optional<RefTimer> Timer() const override { return timer; }
    bool IsEventEnable() const override { return running; }
    engine::Event<bool>& OnChangeEventState() override { return changed; }
    engine::Event<bool> changed;
};

class AllBattlePassControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        configs.configs["booster_pass"] = Config("booster_pass", {20, 50, 100}, 2, 7 * 86400.0f, 86400);
        // Three shafts is the threshold the first test crosses by going from 2 to 3.
        configs.configs["booster_pass"].m_TargetMinShaft = 3;
        auto& premium = configs.configs["booster_pass"].m_Offers[0];
        // The premium offer's reward is the pass itself, so granting it leads back into
        // BuyBattlePass through m_GrantReward.
        premium.m_Rewards = {RewardConfig("battle_pass", "", "booster_pass", "Pass")};
        configs.configs["traning_pass"] = Config("traning_pass", {30, 70}, 1, 14 * 86400.0f, 86400);
        configs.configs["traning_pass"].m_TargetMinShaft = 3;
        // The two zeros give this pass no durations of its own; its time comes from the weekend
        // event's timer.
        configs.configs["weekend_pass"] = Config("weekend_pass", {10, 25}, 3, 0, 0);
        auto* go = engine::GameObject::Create("BattlePass");
        booster = go->AddComponent<BattlePassBoosterDataController>();
        traning = go->AddComponent<BattlePassTraningDataController>();
        weekendData = go->AddComponent<BattlePassWeekendDataController>();
        passes = go->AddComponent<AllBattlePassController>();
        pointCollector = go->AddComponent<BattlePassPointCollector>();
        premiumCollector = go->AddComponent<BattlePassPremiumCollector>();
        passes->PreInit();
    }

    // Most entries point at fixture members, so the controller works on the same objects the test
    // changes and reads.
    BattlePassServices Services() {
        BattlePassServices s;
        s.m_Configs = &configs;
        s.m_Data = {booster, traning, weekendData};
        s.m_ViewManager = &view;
        s.m_OfferController = &offers;
        s.m_TimeController = &timers;
        s.m_OnBoosterActivate = &boosterActivated;
        s.m_OnLocationBuy = &locationBought;
        s.m_ResetPrestigeLocation = &prestigeReset;
        s.m_CountBoughtMinesAtIsland = [](Island) { return 2; };
        auto points = std::make_shared<BattlePassPointsSettingsConfig>();
        points->m_OpenShaftPoints = 10;
        points->m_OpenMinePoints = 40;
        s.m_PointsSettings = points;
        // The counts are read through the fixture at each call, so a test can change shafts after
        // Init. A copied number would stay as it was when Services() ran.
        s.m_FirstMine.m_OpenShafts = [this] { return shafts; };
        s.m_FirstMine.m_PrestigeLevel = [this] { return prestige; };
        s.m_FirstMine.m_OnMineAdded = &mineAdded;
        s.m_WeekendMine = &weekend;
        s.m_RewardsBuilder = [](const std::vector<RewardConfig>& list) {
            BattlePass::Core::RewardList rewards;
            for (const auto& c : list) {
                // The amount holds the product's name and is dereferenced unchecked, so a
                // "battle_pass" row in these tables must name a known product, as "Pass" does.
                if (c.RewardType() == "battle_pass") rewards.push_back(std::make_shared<::BattlePassReward>(c.RewardSubType(), *ParseIAppType(c.RewardAmount())));
                else rewards.push_back(std::make_shared<GemsReward>(0, 1));
            }
            return rewards;
        };
        s.m_LevelRewardCollector = levels;
        // The type name is recorded before anything is granted, so granted also shows rewards that
        // are then refused. Only a pass reward goes on to the controller; other kinds just report
        // success.
        s.m_GrantReward = [this](const IReward& reward) {
            granted.push_back(engine::ShortTypeNameOf(reward));
            if (auto* premium = dynamic_cast<const ::BattlePassReward*>(&reward)) return passes->BuyBattlePass(*premium);
            return true;
        };
        return s;
    }

    FakeConfigs configs;
    RecordingView view;
    FakeOffers offers;
    BattlePassTimeController timers;
    std::shared_ptr<RecordingLevelCollector> levels = std::make_shared<RecordingLevelCollector>();
    engine::Event<float> boosterActivated;
    engine::Event<LocationKey> locationBought, prestigeReset;
    engine::Event<int> mineAdded;
    FakeWeekend weekend;
    int shafts = 0, prestige = 0;
    std::vector<std::string> granted;
    BattlePassBoosterDataController* booster = nullptr;
    BattlePassTraningDataController* traning = nullptr;
    BattlePassWeekendDataController* weekendData = nullptr;
    AllBattlePassController* passes = nullptr;
    BattlePassPointCollector* pointCollector = nullptr;
    BattlePassPremiumCollector* premiumCollector = nullptr;
};

TEST_F(AllBattlePassControllerTest, ThePassesStartWhenTheFirstMineHasItsShaftsAndEarnFromPlay) {
    shafts = 2;
    passes->Init(Services());
    Frames(2);
    EXPECT_EQ(passes->PassIds(), (std::vector<std::string>{"booster_pass", "traning_pass", "weekend_pass"}));
    EXPECT_TRUE(m_Log.Contains("BattlePass >> not bought shaft"));
    EXPECT_EQ(booster->Data().State(), "");
    boosterActivated.Invoke(45);
    // Points earned before the pass has started are dropped, not saved up for the launch.
    EXPECT_EQ(booster->Data().Points(), 0);

    shafts = 3;
    // Changing shafts announces nothing by itself; this event makes the controller look at the
    // count again.
    mineAdded.Invoke(2);
    Frames(2);
    EXPECT_EQ(booster->Data().State(), "InProgressState");
    EXPECT_EQ(traning->Data().State(), "InProgressState");
    EXPECT_TRUE(booster->Data().LastEnter().has_value());

    boosterActivated.Invoke(45.5f);
    mineAdded.Invoke(3);
    locationBought.Invoke(LocationKey(Island::Island1, Location::Location2));
    // The booster pass takes the activation's 45.5 as 45 and nothing from the mines. The other
    // pass gets 10 for the shaft and 40 for the location, 50 in all.
    EXPECT_EQ(booster->Data().Points(), 45);
    EXPECT_EQ(traning->Data().Points(), 50);
    EXPECT_EQ(weekendData->Data().Points(), 0);

    // A new shaft after the launch does not launch again.
    const auto starts = view.Count("FirstStartBattlePass booster_pass");
    mineAdded.Invoke(4);
    Frames(2);
    EXPECT_EQ(view.Count("FirstStartBattlePass booster_pass"), starts);
}

TEST_F(AllBattlePassControllerTest, APrestigeLevelStartsThePassesAtOnce) {
    // shafts stays 0, so the prestige level alone is enough to launch.
    prestige = 1;
    passes->Init(Services());
    Frames(2);
    EXPECT_EQ(booster->Data().State(), "InProgressState");
    EXPECT_TRUE(m_Log.Contains("BattlePass >> battle pass states for launch is available"));
}

TEST_F(AllBattlePassControllerTest, TheWeekendPassRunsWithTheWeekendEvent) {
    passes->Init(Services());
    // The event says true but there is no timer and the flag is still false, so the pass must stay
    // unstarted.
    weekend.changed.Invoke(true);
    Frames(2);
    EXPECT_EQ(weekendData->Data().State(), "");

    weekend.timer = RefTimer(7200);
    weekend.running = true;
    weekend.changed.Invoke(true);
    Frames(2);
    EXPECT_EQ(weekendData->Data().State(), "InProgressState");
    // The tolerance covers the time the frames above have used up.
    EXPECT_NEAR(timers.GetTime("weekend_pass"), 7200, 2);
    EXPECT_TRUE(passes->AddPoints("weekend_pass", 12));
    EXPECT_EQ(weekendData->Data().Points(), 12);

    weekend.running = false;
    weekend.changed.Invoke(false);
    Frames(2);
    EXPECT_EQ(weekendData->Data().State(), "WaitState");
    // The 12 points reach the level at 10 but not the one at 25, so the end of the event pays one
    // level.
    EXPECT_EQ(levels->granted, (std::vector<int>{10}));
}

TEST_F(AllBattlePassControllerTest, PremiumIsOwnedOnceItsOfferWasBoughtThisRun) {
    prestige = 1;
    passes->Init(Services());
    Frames(2);
    EXPECT_FALSE(passes->CheckBuyPass("booster_pass"));

    // The purchase is counted, then the offer's reward is granted, which marks premium as bought
    // and shows the window once.
    passes->BuyBattlePassOffer(::BattlePassReward("booster_pass", IAppType::Pass));
    EXPECT_EQ(granted, (std::vector<std::string>{"BattlePassReward"}));
    EXPECT_TRUE(booster->Data().InappData().m_WasBought);
    EXPECT_EQ(booster->Data().GetBuyCount(IAppType::Pass), 1);
    EXPECT_EQ(view.Count("ShowBattlePassRewardOfferWindow booster_pass"), 1);

    // A new run starts without premium.
    booster->Data().Reset();
    EXPECT_FALSE(passes->CheckBuyPass("booster_pass"));
}

TEST_F(AllBattlePassControllerTest, APassWhoseTableSellsNoPremiumOfferOwnsPremium) {
    // The offers have to go before Init, because ownership is checked right after it with no frame
    // in between.
    configs.configs["traning_pass"].m_Offers.clear();
    prestige = 1;
    passes->Init(Services());
    EXPECT_TRUE(passes->CheckBuyPass("traning_pass"));
    EXPECT_TRUE(traning->Data().InappData().m_WasBought);

    // An offer bought for a product the table does not sell is still counted.
    passes->BuyBattlePassOffer(::BattlePassReward("traning_pass", IAppType::WeekendPass));
    // With no offer found there are no rewards to hand out, yet the purchase count still rises.
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(traning->Data().GetBuyCount(IAppType::WeekendPass), 1);
}

TEST_F(AllBattlePassControllerTest, APassMissingFromTheTableKeepsItsRecordAndNeverRuns) {
    configs.configs.erase("traning_pass");
    prestige = 1;
    passes->Init(Services());
    // One frame as long as a day: neither the prestige level nor the passing time may start the
    // pass without a config.
    Frames(1, 86400);
    Frames(2);
    EXPECT_TRUE(m_Log.Contains("BattlePass >> no config for traning_pass, the pass does not run"));
    EXPECT_EQ(traning->Data().State(), "AvailableState");
    EXPECT_EQ(booster->Data().State(), "InProgressState");
}

TEST_F(AllBattlePassControllerTest, PassRewardsReachThePassesThroughTheirCollectors) {
    prestige = 1;
    passes->Init(Services());
    Frames(2);
    IRewardCollector* points = pointCollector;
    // The temporary shared_ptr lives until the call returns, so the raw pointer is good only
    // during CollectReward.
    EXPECT_TRUE(points->CollectReward(std::make_shared<BattlePassPoint>("booster_pass", 30).get()));
    EXPECT_EQ(booster->Data().Points(), 30);
    // An unknown pass id is refused with false and a log line, so the caller can tell that the
    // points went nowhere.
    EXPECT_FALSE(points->CollectReward(std::make_shared<BattlePassPoint>("event_pass", 30).get()));
    EXPECT_TRUE(m_Log.Contains("no battle pass event_pass"));

    IRewardCollector* premium = premiumCollector;
    EXPECT_TRUE(premium->CollectReward(std::make_shared<::BattlePassReward>("booster_pass", IAppType::Pass).get()));
    EXPECT_EQ(view.Count("ShowBattlePassRewardOfferWindow booster_pass"), 1);
}

}  // namespace
