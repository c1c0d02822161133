/*
 * Tests when an interstitial pop-up may open, which booster it gives and which cool-downs follow,
 * with the real controller, time service and ad service over a simulated network. Fakes stand for
 * the mines, prestige, configs and the pop-up, and tests play the user through the fake pop-up's
 * Start and Collect. The fixture begins where the policy allows a show: 15 minutes played against
 * a limit of 10, and 10 shafts against 5. A full show goes from TryShowInterstitial through Start,
 * a 5-second ad and reward mode to Collect, which starts the cool-down.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "FakeBeans.h"
#include "ads/Interstitial/InterstitialConfigParser.h"
#include "ads/Interstitial/InterstitialController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/TimeService/ContainerTimeDataCreators.h"
#include "ads/TimeService/InterstitialTimeCreator.h"
#include "ads/TimeService/SavedTimeCreator.h"
#include "ads/TimeService/TimeService.h"
#include "core/Hollin/ApplicationContext.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/IMinesState.h"
#include "platform/ui/EventSystem.h"
#include "production/Interfaces/IPrestigeController.h"

namespace ads_tests {

namespace interstitial_controller_tests_file {

using namespace Core::Ads::TimeService;
using Outcome = services::SandboxAdNetwork::Outcome;

class FakeMines final : public IMinesState {
public:
    int MinesCount() const override { return shafts; }
    engine::Event<int>& OnMineAdded() override { return m_Added; }
    MineLine* GetMine(int) override { return nullptr; }
    engine::GameObject* GetLiftAnchor(int) override { return nullptr; }
    engine::GameObject* GetLiftBottomAnchor(int) override { return nullptr; }
    IProductContainer* GetContainer(int) override { return nullptr; }
    // Only the first location has shafts; a question about another one gets 0.
    int GetCountOpenShaftInMine(const LocationKey& location) const override {
        return location == LocationKey{Island::Island1, Location::Location1} ? shafts : 0;
    }
    void KillAnimations() override {}
    int shafts = 10;

private:
    engine::Event<int> m_Added;
};

class FakePrestige final : public IPrestigeController {
public:
    float GetPrestigeBonus(const LocationKey&) const override { return 1; }
    int GetPrestigeLevel() const override { return level; }
    std::optional<int> FindPrestigeLevel(const LocationKey&) const override { return level; }
    int level = 0;
};

// Answers each request with a default result, so the config under test is the one given to
// SetConfig.
class NoConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info&) override { return {}; }
};

// Keeps the two callbacks the controller sets and runs them when a test calls Start or Collect. It
// has no countdown of its own, and Collect does not close it unless the callback does.
class FakePopUp final : public IInterstitialWindow {
public:
    void SetAction(std::function<void()> action) override { m_Action = std::move(action); }
    void SetReward(const BoosterConfig&) override {}
    void SetRewardMode(std::function<void()> getReward) override {
        rewardMode = true;
        m_GetReward = std::move(getReward);
    }
    // Clears rewardMode, so the flag of an earlier show cannot pass for this one. The callbacks
    // stay, so SetAction may come before or after.
    void ShowWindow() override {
        open = true;
        rewardMode = false;
        ++shows;
    }
    // Closing a closed window raises no event. The flag falls before the event, so a handler sees
    // the window closed and may call this again without a loop.
    void CloseWindow() override {
        if (!open) return;
        open = false;
        m_Closed.Invoke();
    }
    bool IsWindowActive() const override { return open; }
    engine::Event<>& OnWindowClosed() override { return m_Closed; }

    // The countdown ends, or the player taps "watch now".
    void Start() {
        if (m_Action) m_Action();
    }
    void Collect() {
        if (m_GetReward) m_GetReward();
    }
    bool open = false;
    bool rewardMode = false;
    int shows = 0;

private:
    std::function<void()> m_Action;
    std::function<void()> m_GetReward;
    engine::Event<> m_Closed;
};

class InterstitialTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        network->SetShowSeconds(5);
        // Each time service gets a pointer to this one container, including the services the
        // policy test makes, so it is filled first.
        creators.Init({&saved, &inMemory});
        times = engine::GameObject::Create("TimeService")->AddComponent<TimeService>();
        times->SetCreators(&creators);
        times->Load(nullptr);
        times->Initing();
        auto* noAdsObject = engine::GameObject::Create("NoAds");
        noAds = noAdsObject->AddComponent<NoAdsDataController>();
        noAds->Load(nullptr);
        noAds->PreInit();
        // The controller's neighbours in the scene: the shafts and prestige of the first
        // location as fakes, the play time as the game's own.
        Hollin::Register<InterstitialController, TimeService, ContainerTimeDataCreators>();
        m_Fakes.Add<IMinesState>(mines);
        m_Fakes.Add<IPrestigeController>(prestige);
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(configs);
        config = std::make_shared<InterstitialConfig>();
        config->m_MinMineShaft = 5;
        config->m_MinSecondsInGame = 600;
        config->m_SecondsAfterShowReward = 60;
        config->m_SecondsAfterShowInterstitial = 120;
        // Zero takes the wait after the session's start out of play; the policy test sets it high
        // to bring it back.
        config->m_SecondsAfterStartSession = 0;
        config->m_AnyInAppDisableInterstitial = true;
        controller = engine::GameObject::Create("Interstitial")->AddComponent<InterstitialController>();
        controller->m_Window = &popUp;
        // Booster 2 is not in the rotation of 1 and 3, so the offered number tells which rule
        // chose it.
        controller->m_FirstBoosterConfig = 2;
        controller->m_BoosterConfigs = {1, 3};
        controller->m_TotalInApps = [this] { return purchases; };
        controller->SetConfig(config);
        Wire(times);
        controller->Load(nullptr);
        controller->Initing();
        times->AddMinutesInPlaytime(15);
    }

    // The controller's container over `service`, as the game scene's boot makes it.
    void Wire(TimeService* service) {
        auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        context->InitContext({service, controller});
        // A second call points the same controller at another service; the earlier contexts are
        // kept until TearDown.
        m_Contexts.push_back(std::move(context));
    }
    void TearDown() override {
        // Dropped before the base fixture tears down the engine whose objects they were given.
        m_Contexts.clear();
        AdsTest::TearDown();
    }

    // One interstitial from the pop-up to its collected booster; a pop-up that three idle
    // seconds opened already is the one watched.
    void WatchOne() {
        if (!popUp.open) controller->TryShowInterstitial();
        // A failed assert leaves only this helper, not the test that called it.
        ASSERT_TRUE(popUp.open);
        popUp.Start();
        Seconds(6);
        ASSERT_TRUE(popUp.rewardMode);
        popUp.Collect();
    }

    SavedTimeCreator saved;
    InterstitialTimeCreator inMemory;
    ContainerTimeDataCreators creators;
    TimeService* times = nullptr;
    NoAdsDataController* noAds = nullptr;
    FakeMines mines;
    FakePrestige prestige;
    FakePopUp popUp;
    NoConfigs configs;
    testing_support::FakeBeans m_Fakes;
    std::vector<std::shared_ptr<Hollin::ApplicationContext>> m_Contexts;
    int purchases = 0;
    std::shared_ptr<InterstitialConfig> config;
    InterstitialController* controller = nullptr;
};

struct PolicyCase {
    const char* name;
    int playedMinutes;
    int shafts;
    int prestigeLevel;
    int purchases;
    bool anyInAppDisables;
    bool noAdsNew;
    bool interstitialLoaded;
    // Name of a timer to start with 60 seconds to run, or null for none.
    const char* runningCooldown;
    int sessionSeconds;
    bool shown;
};

TEST_F(InterstitialTest, ThePolicyAllowsAnInterstitialOnlyWhenEveryTestPasses) {
    // Against the limits of 600 seconds and 5 shafts, 5 minutes make 300 and fail, and so do 4
    // shafts. At prestige level 1 two shafts are enough. The no-ads row sets purchases not to
    // disable, so its refusal comes from the no-ads product and not from the purchase rule.
    const PolicyCase cases[] = {
        {"every test passes", 15, 10, 0, 0, true, false, true, nullptr, 0, true},
        {"played too little", 5, 10, 0, 0, true, false, true, nullptr, 0, false},
        {"tutorial running: a new mine of one shaft", 15, 1, 0, 0, true, false, true, nullptr, 0, false},
        {"first location short of shafts", 15, 4, 0, 0, true, false, true, nullptr, 0, false},
        {"prestiged first location, two shafts", 15, 2, 1, 0, true, false, true, nullptr, 0, true},
        {"a purchase, purchases disable", 15, 10, 0, 1, true, false, true, nullptr, 0, false},
        {"a purchase, purchases do not disable", 15, 10, 0, 1, false, false, true, nullptr, 0, true},
        {"no-ads owned", 15, 10, 0, 0, false, true, true, nullptr, 0, false},
        {"no interstitial loaded", 15, 10, 0, 0, true, false, false, nullptr, 0, false},
        {"after a rewarded video", 15, 10, 0, 0, true, false, true, "rewards", 0, false},
        {"after the last booster pop-up", 15, 10, 0, 0, true, false, true, "interstitial", 0, false},
        {"too soon after the start", 15, 10, 0, 0, true, false, true, nullptr, 100000, false},
    };
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each row, because play time adds up and a cool-down would run on into
        // the next row.
        TimeService* service = engine::GameObject::Create("Times")->AddComponent<TimeService>();
        service->SetCreators(&creators);
        service->Load(nullptr);
        service->Initing();
        service->AddMinutesInPlaytime(c.playedMinutes);
        Wire(service);
        mines.shafts = c.shafts;
        prestige.level = c.prestigeLevel;
        purchases = c.purchases;
        config->m_AnyInAppDisableInterstitial = c.anyInAppDisables;
        config->m_SecondsAfterStartSession = c.sessionSeconds;
        noAds->Load(nullptr);
        if (c.noAdsNew) noAds->SetWasBought();
        network->SetFill(c.interstitialLoaded);
        if (c.interstitialLoaded) ads->LoadInterstitial();
        else if (network->IsReady(services::AdUnit::Interstitial)) {
            // Spend the loaded ad and let no new one come.
            ads->ShowInterstitial();
            Seconds(6);
        }
        Seconds(1.5);
        // Started after the waits above, so that all 60 seconds are still to run at the check.
        if (c.runningCooldown) service->EditOrCreateTime(TimeType::InterstitialTime, c.runningCooldown, 60);
        EXPECT_EQ(controller->GetCanShow(), c.shown);
    }
}

TEST_F(InterstitialTest, TheFirstInterstitialGivesItsOwnBoosterThenTheRotationTakesTurns) {
    std::vector<int> offered;
    // The first show gives booster 2 and leaves the rotation alone; the next ones take 1 and 3 and
    // wrap round to 1.
    for (int i = 0; i < 4; ++i) {
        WatchOne();
        offered.push_back(controller->OfferedBooster());
        // One second past the 120-second cool-down that collecting the booster started.
        Seconds(121);
        ads->LoadInterstitial();
        Seconds(1.5);
    }
    EXPECT_EQ(offered, (std::vector<int>{2, 1, 3, 1}));
    EXPECT_EQ(controller->ShowCount(), 4);
    EXPECT_TRUE(controller->Data().m_IsFirstInterstitialShowed);
    EXPECT_EQ(controller->Data().m_RewardIndex, 0);
}

TEST_F(InterstitialTest, CollectingTheBoosterStartsTheCooldownAndTheBannerHearsTheStartAndTheEnd) {
    std::vector<bool> heard;
    // The value tells whether the show is over: false at its start, true at its end. Only the
    // first and last values heard are checked.
    auto sub = controller->IsShowInterstitial().Subscribe([&](bool over) { heard.push_back(over); });
    WatchOne();
    ASSERT_FALSE(heard.empty());
    EXPECT_FALSE(heard.front());
    EXPECT_TRUE(heard.back());
    EXPECT_FALSE(controller->IsInterstitialShow());
    EXPECT_FALSE(times->CheckPossibilityShowing(InterstitialController::Interstitial));
    // With an ad loaded again, the refusal below comes from the cool-down and not from a missing
    // ad.
    ads->LoadInterstitial();
    Seconds(1.5);
    EXPECT_FALSE(controller->GetCanShow());
    // Together with the 1.5 seconds above this passes the 120-second cool-down.
    Seconds(120);
    EXPECT_TRUE(controller->GetCanShow());
}

TEST_F(InterstitialTest, ARewardedVideoRestartsTheRewardsCooldown) {
    ASSERT_TRUE(controller->GetCanShow());
    AdsController::ShowRewardedVideo([](bool) {});
    // Covers the 5-second show and leaves most of the 60-second cool-down running; the 60 seconds
    // below outlast the rest.
    Seconds(16);
    EXPECT_FALSE(controller->GetCanShow());
    Seconds(60);
    ads->LoadInterstitial();
    Seconds(1.5);
    EXPECT_TRUE(controller->GetCanShow());
}

// A show that could not play lets the next interstitial come once the policy allows it; a
// pop-up closed without its booster after its ad ends the interstitials of this run.
TEST_F(InterstitialTest, AShowEndedWithoutItsBoosterDecidesWhetherLaterInterstitialsCome) {
    struct EndCase {
        const char* name;
        Outcome outcome;
        bool closePopUp;
        bool adLoaded;
        bool laterOnes;
    };
    // The case that ends the run has to stay last: one controller serves all three, and after that
    // case it allows no more shows.
    const EndCase cases[] = {
        {"the ad failed to display", Outcome::DisplayFailed, false, true, true},
        {"no ad to show when the countdown ended", Outcome::Rewarded, false, false, true},
        {"the pop-up closed after the ad", Outcome::Rewarded, true, true, false},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        network->SetFill(true);
        ads->LoadInterstitial();
        Seconds(1.5);
        controller->TryShowInterstitial();
        ASSERT_TRUE(popUp.open);
        network->SetOutcome(c.outcome);
        if (!c.adLoaded) {
            // Somebody else's show took the loaded ad, and no new one fills.
            network->SetFill(false);
            ads->ShowInterstitial();
            Seconds(6);
        }
        popUp.Start();
        Seconds(6);
        if (c.closePopUp) popUp.CloseWindow();
        // After a show that could not play the controller no longer counts one as showing; after
        // the early close it still does, and GetCanShow stays false below.
        EXPECT_EQ(controller->IsInterstitialShow(), !c.laterOnes);
        network->SetOutcome(Outcome::Rewarded);
        network->SetFill(true);
        // Leaves the pop-up closed for the next case, and does nothing where it is closed already.
        popUp.CloseWindow();
        // Past any cool-down the show started.
        Seconds(121);
        ads->LoadInterstitial();
        Seconds(1.5);
        EXPECT_EQ(controller->GetCanShow(), c.laterOnes);
    }
    const int shows = popUp.shows;
    controller->TryShowInterstitial();
    EXPECT_EQ(popUp.shows, shows) << "no pop-up again in this run";
}

TEST_F(InterstitialTest, ThreeSecondsWithoutATouchOrAWindowOpenThePopUp) {
    Seconds(2.9, 0.1);
    EXPECT_FALSE(popUp.open);
    // The touch splits 6.8 seconds into two waits of 2.9 around one second of holding, so the
    // pop-up still being closed shows that the count starts again.
    ui::EventSystem::Current().PointerDown(0, {10, 10});
    Seconds(1, 0.1);
    ui::EventSystem::Current().PointerUp(0, {10, 10});
    Seconds(2.9, 0.1);
    EXPECT_FALSE(popUp.open);
    // Brings the time since the release to 3.2 seconds, past the three.
    Seconds(0.3, 0.1);
    EXPECT_TRUE(popUp.open);
}

TEST_F(InterstitialTest, SettingTheClockBackRestartsBothCooldownsInFull) {
    times->EditOrCreateTime(TimeType::InterstitialTime, InterstitialController::Interstitial, 120);
    times->EditOrCreateTime(TimeType::InterstitialTime, InterstitialController::Rewards, 60);
    // The device clock goes an hour back.
    m_Clock->SetNow(m_Clock->Now() - std::chrono::hours(1));
    // The timers are put right when the game regains focus, so the test reports that itself.
    controller->OnFocus(true);
    EXPECT_NEAR(times->GetTime(InterstitialController::Interstitial)->TimeLeft(), 120, 1);
    EXPECT_NEAR(times->GetTime(InterstitialController::Rewards)->TimeLeft(), 60, 1);
}

TEST(InterstitialConfigParserTest, ReadsItsKeysAndRefusesWhatIsNotAnObject) {
    InterstitialConfigParser parser;
    auto parsed = parser.Parse(R"({"minMineShaft": 5, "minSecondsInGame": 1800, "secondsAfterShowReward": 180,
        "secondsAfterStartSession": 120, "secondsAfterShowInterstitial": 240, "anyInAppDisableInterstitial": true})");
    // An assert and not an expectation, because the lines below dereference Value.
    ASSERT_TRUE(parsed.Success);
    EXPECT_EQ(parsed.Value->m_MinMineShaft, 5);
    EXPECT_EQ(parsed.Value->m_MinSecondsInGame, 1800);
    EXPECT_EQ(parsed.Value->m_SecondsAfterShowReward, 180);
    EXPECT_EQ(parsed.Value->m_SecondsAfterStartSession, 120);
    EXPECT_EQ(parsed.Value->m_SecondsAfterShowInterstitial, 240);
    EXPECT_TRUE(parsed.Value->m_AnyInAppDisableInterstitial);
    // The refused texts are an empty one, valid JSON that is an array, and an object cut off after
    // its key.
    EXPECT_FALSE(parser.Parse("").Success);
    EXPECT_FALSE(parser.Parse("[1, 2]").Success);
    EXPECT_FALSE(parser.Parse("{\"minMineShaft\": ").Success);
}

}  // namespace
}  // namespace ads_tests
