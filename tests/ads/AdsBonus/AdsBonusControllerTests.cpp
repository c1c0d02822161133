/*
 * Tests the controller that grants timed income boosts for watched videos, with a separate boost
 * for each location. The fixture puts fakes for research, the windows and the notification switch
 * in a container, sets 3600 seconds per video, a cap of 14400 and a factor of 2, and starts in the
 * first location. Tests then report videos, move the clock and read the time left, the factor or
 * the pushes.
 */
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FakeBeans.h"
#include "SaveRoundTrip.h"
#include "ads/AdsBonus/AdsBonusController.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/DateTime.h"
#include "platform/engine/GameObject.h"
#include "production/Interfaces/IResearchAdBoost.h"

namespace ads_bonus_controller_tests_file {

// Factors of 1 leave the config's numbers as they are, so a test that raises one sees its effect
// alone.
class FakeLab final : public IResearchAdBoost {
public:
    float GetAdBoostIncomeBonus() const override { return income; }
    float GetAdBoostTimeBonus() const override { return time; }
    float GetMaxTimeAdBoostBonus() const override { return cap; }
    float income = 1, time = 1, cap = 1;
};

// The boost window as the controller drives it: the last timers it was given, and its video.
class BoostWindow final : public IAdsBonusWindow {
public:
    void SetTimers(float time_left, float, float, float) override { timeLeft = time_left; }
    void ShowWindow() override { open = true; }
    void CloseWindow() override { open = false; }
    bool IsWindowOpen() const override { return open; }
    engine::Event<>& OnAdsWatched() override { return watched; }
    // No running boost gives -1, so a window that was never given timers can be told from one set
    // to 0.
    float timeLeft = -1;
    bool open = false;
    engine::Event<> watched;
};

class Confirmations final : public IAdsFinalWindow {
public:
    void ShowForLocation(const std::string& location_name) override { shown.push_back(location_name); }
    std::vector<std::string> shown;
};

class Switch final : public INotificationSwitch {
public:
    bool NeedSendNotification() const override { return on; }
    bool on = true;
};

const LocationKey kFirst{Island::Island1, Location::Location1};
const LocationKey kSecond{Island::Island1, Location::Location2};

class AdsBonusTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The controller's neighbours in the game scene, as beans of its container.
        Hollin::Register<AdsBonusController>();
        m_Fakes.Add<IResearchAdBoost>(lab);
        m_Fakes.Add<IAdsBonusWindow>(window);
        m_Fakes.Add<IAdsFinalWindow>(confirmations);
        m_Fakes.Add<INotificationSwitch>(notifications);
        auto config = std::make_shared<AdsBonusConfig>();
        config->time_per_ads = 3600;
        config->max_location_time = 14400;
        config->base_bonus = 2;
        bonus = engine::GameObject::Create("AdsBonus")->AddComponent<AdsBonusController>();
        bonus->config = config;
        // Made after the class and the fakes are registered and before Load and PreInit, so the
        // controller has its neighbours when it starts.
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({bonus});
        bonus->Load(nullptr);
        bonus->PreInit();
        bonus->AfterLocationChanged(kFirst);
    }
    FakeLab lab;
    BoostWindow window;
    Confirmations confirmations;
    Switch notifications;
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    AdsBonusController* bonus = nullptr;
};

TEST_F(AdsBonusTest, VideosAddTimeUpToTheCapAndTheBoostMultipliesIncomeWhileItRuns) {
    EXPECT_FLOAT_EQ(bonus->GetLocationBonus(kFirst), 1);
    // Four videos of 3600 seconds reach the cap of 14400 exactly, so the fifth one below adds
    // nothing.
    for (int video = 1; video <= 4; ++video) bonus->AListenAdsWatchedForLocation();
    EXPECT_NEAR(bonus->GetLocationTimeLeft(kFirst), 14400, 1);
    bonus->AListenAdsWatchedForLocation();
    EXPECT_NEAR(bonus->GetLocationTimeLeft(kFirst), 14400, 1);
    EXPECT_FLOAT_EQ(bonus->GetLocationBonus(kFirst), 2);
    EXPECT_FLOAT_EQ(bonus->GetActiveLocationBonus(), 2);
    // Another location has its own boost.
    EXPECT_FLOAT_EQ(bonus->GetLocationBonus(kSecond), 1);
}

TEST_F(AdsBonusTest, TheBoostRunsOutOnTheClock) {
    bonus->AListenAdsWatchedForLocation();
    m_Clock->Advance(3599);
    EXPECT_TRUE(bonus->IsLocationActive(kFirst));
    EXPECT_FLOAT_EQ(bonus->GetLocationBonus(kFirst), 2);
    // The clock goes from one second before the end of the hour to one second after it; the exact
    // end is not tested.
    m_Clock->Advance(2);
    EXPECT_FALSE(bonus->IsLocationActive(kFirst));
    EXPECT_FLOAT_EQ(bonus->GetLocationBonus(kFirst), 1);
    EXPECT_FLOAT_EQ(bonus->GetLocationTimeLeft(kFirst), 0);
    // A run-out boost starts again from nothing.
    bonus->AListenAdsWatchedForLocation();
    EXPECT_NEAR(bonus->GetLocationTimeLeft(kFirst), 3600, 1);
}

TEST_F(AdsBonusTest, ResearchRaisesTheCapTheTimePerVideoAndTheMultiplier) {
    lab.cap = 1.5f;
    // The cap is now 14400 * 1.5 = 21600 seconds, which takes six videos of 3600 to fill.
    for (int video = 1; video <= 6; ++video) bonus->AListenAdsWatchedForLocation();
    EXPECT_NEAR(bonus->GetLocationTimeLeft(kFirst), 21600, 1);
    lab.income = 1.5f;
    // Research multiplies the base factor, 2 * 1.5 = 3, and does so for a boost that is already
    // running.
    EXPECT_FLOAT_EQ(bonus->GetLocationBonus(kFirst), 3);
    lab.time = 1.25f;
    EXPECT_FLOAT_EQ(bonus->AdsBonusTime(), 4500);
}

TEST_F(AdsBonusTest, OfflineIncomeCountsTheBoostForThePartOfThePeriodItRan) {
    // Taken before the video starts the boost, so the offsets in the table count from the boost's
    // start.
    const DateTime start = DeviceClock::Now();
    bonus->AListenAdsWatchedForLocation();
    struct Case {
        const char* name;
        double fromNow;
        float length;
        double factor;
    };
    // The factor is the mean over the period: 3600 boosted seconds of 7200 give (3600 * 2 + 3600 *
    // 1) / 7200 = 1.5. The row at -7200 ends an hour before the boost begins. A period of no
    // length has nothing to average and must still give 1.
    const Case cases[] = {
        {"a boost of one hour ending halfway through two hours", 0, 7200, 1.5},
        {"wholly inside the boost", 600, 1200, 2},
        {"after the boost", 4000, 600, 1},
        {"before the boost", -7200, 3600, 1},
        {"a period of no length", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(bonus->GetBonusForTimeRegion(kFirst, start + SecondsToSpan(c.fromNow), c.length), c.factor, 1e-3);
    }
    EXPECT_DOUBLE_EQ(bonus->GetBonusForTimeRegion(kSecond, start, 7200), 1);
}

TEST_F(AdsBonusTest, SpeedUpAllExtendsEveryLocationAndTheEventLocationGetsItsEntryOnce) {
    bonus->ListenBuyLocation(kSecond);
    // Two changes of location, so that an event entry added on each of them would be counted
    // twice.
    bonus->LocationChanged(kSecond);
    bonus->LocationChanged(kFirst);
    int eventEntries = 0;
    for (const AdsBonusData& entry : bonus->Data()->Datas()) eventEntries += entry.key.island == Island::EventLocation;
    EXPECT_EQ(eventEntries, 1);
    // No video is reported in this test, so the hour in each location comes from this call alone.
    bonus->SpeedUpAll();
    EXPECT_NEAR(bonus->GetLocationTimeLeft(kFirst), 3600, 1);
    EXPECT_NEAR(bonus->GetLocationTimeLeft(kSecond), 3600, 1);
}

TEST_F(AdsBonusTest, OnePushForTheFirstBoostToRunOutAndNoneWithoutARunningBoost) {
    EXPECT_FALSE(bonus->GetPushes().has_value());
    bonus->ListenBuyLocation(kSecond);
    bonus->AListenAdsWatchedForLocation();
    // The first location has one hour to run and the second gets two from the same moment, so the
    // single push is dated 3600 seconds ahead, at the earlier end.
    bonus->AfterLocationChanged(kSecond);
    bonus->AListenAdsWatchedForLocation();
    bonus->AListenAdsWatchedForLocation();
    auto pushes = bonus->GetPushes();
    ASSERT_TRUE(pushes.has_value());
    ASSERT_EQ(pushes->size(), 1u);
    EXPECT_NEAR(SpanToSeconds(pushes->front().date - DeviceClock::Now()), 3600, 1);
    // Past the longer boost's 7200 seconds too, so nothing is left to push for.
    m_Clock->Advance(8000);
    EXPECT_FALSE(bonus->GetPushes().has_value());
}

TEST_F(AdsBonusTest, TheScenesBoostWindowPaysForVideosAndEachVideoIsConfirmed) {
    // The fixture stops after PreInit, so this later stage is run here before the window reports a
    // video.
    bonus->Initing();
    window.watched.Invoke();
    EXPECT_NEAR(window.timeLeft, 3600, 1);
    EXPECT_EQ(confirmations.shown.size(), 1u);
    bonus->ListenButtonClick();
    EXPECT_TRUE(window.open) << "the HUD button opens the scene's window";
}

TEST_F(AdsBonusTest, TheNotificationsSwitchOffSendsNoPush) {
    bonus->AListenAdsWatchedForLocation();
    notifications.on = false;
    EXPECT_FALSE(bonus->GetPushes().has_value());
    notifications.on = true;
    EXPECT_TRUE(bonus->GetPushes().has_value());
}

TEST_F(AdsBonusTest, TheTimersSurviveASaveAndBoostsGoOnWhileTheGameIsClosed) {
    bonus->AListenAdsWatchedForLocation();
    auto saved = testing_support::RoundTrip(m_DataDir, *bonus->GetSave());
    m_Clock->Advance(1800);
    // A new controller without the fixture's config or context: the 1800 seconds left can come
    // only from the save and the clock.
    auto* loaded = engine::GameObject::Create("Loaded")->AddComponent<AdsBonusController>();
    loaded->Load(std::move(saved));
    EXPECT_NEAR(loaded->GetLocationTimeLeft(kFirst), 1800, 1);
}

}  // namespace
