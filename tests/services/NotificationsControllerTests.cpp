/*
 * Checks when the notifications controller writes the schedule file, when it empties it, and how
 * it asks for permission. Contributors hand over their pushes; on focus loss the controller moves
 * night times to the morning, leaves out past ones and schedules the rest, and on focus gain it
 * cancels them. The permission question follows another path: a booster change and then the
 * closing of all windows open a window whose answer sets the switch in the settings. The settings
 * are started before the controller, which reads them.
 */
#include <gtest/gtest.h>

#include "FakeBeans.h"
#include "RegisteredComponent.h"
#include "ServicesTestScene.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Timer/TimeMaster.h"
#include "production/Interfaces/IBoosterController.h"
#include "services/Notifications/NotificationsController.h"
#include "services/Player/PlayerController.h"
#include "services/Settings/SettingsController.h"
#include "ui/Windows/NotificationWindow.h"

namespace notifications_controller_tests_file {

using testing_support::UiDriver;

// Boosters that only announce: the question waits for the first change of the multiplier.
class FakeBoosters final : public IBoosterController {
public:
    float Effect() const override { return 1; }
    double GetBonusForTimeRegion(const DateTime&, float) const override { return 1; }
    // Returned by reference, so a test can invoke the same event the controller subscribed to.
    engine::Event<float>& OnEffectChange() override { return m_Change; }
    engine::Event<float, float>& OnEffectChangeWithTime() override { return m_ChangeWithTime; }

private:
    engine::Event<float> m_Change;
    engine::Event<float, float> m_ChangeWithTime;
};


// Returns a copy of a list the test fills in, so it yields an empty list and never nullopt.
class FixedPushes final : public IPushNotificationsController {
public:
    std::vector<PushInfo> pushes;
    std::optional<std::vector<PushInfo>> GetPushes() override { return pushes; }
};

class NotificationsTest : public services_test::ServicesTest {
protected:
    // The settings run through Load, PreInit and Initing here, with no stored record, which stands
    // for a fresh installation. The notifications controller is only created; Start runs it later,
    // once a test has its contributors.
    void SetUp() override {
        ServicesTest::SetUp();
        StartUp();
        m_Fakes.Add<IBoosterController>(m_Boosters);
        m_Settings = engine::GameObject::Create("SettingsController")->AddComponent<SettingsController>();
        m_Settings->soundConfig = ShortSounds();
        m_Settings->Load(nullptr);
        m_Settings->PreInit();
        m_Settings->Initing();
        m_Controller = testing_support::MakeRegistered<NotificationsController>("NotificationsController");
    }
    // The contributors are plain pointers and stay owned by the test, so they must live as long as
    // focus changes are sent. They are set before PreInit and Initing.
    void Start(std::vector<IPushNotificationsController*> contributors) {
        // The game scene's boot: the controller takes the settings and the boosters.
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({m_Settings, m_Controller});
        m_Controller->SetPushControllers(std::move(contributors));
        m_Controller->PreInit();
        m_Controller->Initing();
    }
    // Fire times and titles in the schedule file, in order.
    std::vector<std::pair<std::string, std::string>> Scheduled() const {
        std::vector<std::pair<std::string, std::string>> out;
        // A named local keeps the parsed file alive while the loop below walks references into it.
        const nlohmann::json file = ScheduleFile();
        for (auto& entry : file["notifications"]) out.emplace_back(entry["fire_time"], entry["title"]);
        return out;
    }
    // Cut down to whole seconds before formatting, so a fraction of a second in the clock does not
    // disturb the comparison.
    static std::string Text(DateTime date) {
        return services::ScheduleFileNotifications::FormatTime(std::chrono::floor<std::chrono::seconds>(date));
    }
    // Midnight of the next day. Times built on it are in the future whatever the hour of the run,
    // so they are not dropped as past.
    static DateTime Tomorrow() { return DateOnly(Utils::Timer::TimeMaster::Now()) + std::chrono::days(1); }

    FakeBoosters m_Boosters;
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    SettingsController* m_Settings = nullptr;
    NotificationsController* m_Controller = nullptr;
};

// The night runs from 0:00 up to but not including 8:00. So 7:59 becomes 9:00 while 8:00 stays,
// and 23:59 stays too, since it is not moved to the next morning.
TEST(NotificationsNightRule, MovesNightTimesToNineInTheMorningOfTheSameDay) {
    const DateTime day = DateOnly(DeviceClock::Now()) + std::chrono::days(3);
    using std::chrono::hours;
    using std::chrono::minutes;
    const struct {
        DateTime in;
        DateTime out;
    } cases[] = {
        {day, day + hours(9)},
        {day + hours(3) + minutes(30), day + hours(9)},
        {day + hours(7) + minutes(59), day + hours(9)},
        {day + hours(8), day + hours(8)},
        {day + hours(23) + minutes(59), day + hours(23) + minutes(59)},
    };
    for (auto& c : cases) EXPECT_EQ(NotificationsController::CheckPushTime(c.in), c.out) << FormatRoundTrip(c.in);
}

TEST_F(NotificationsTest, FocusLossWritesTheScheduleFileOutOfTheNightAndFocusGainEmptiesIt) {
    using std::chrono::hours;
    using std::chrono::minutes;
    FixedPushes feature;
    const DateTime now = Utils::Timer::TimeMaster::Now();
    // The rows sit on the edges: two inside the night, one just at its end, one due at this moment
    // and one a second too late.
    feature.pushes = {
        {Tomorrow() + hours(3) + minutes(30), "night", "t", 0},
        {Tomorrow() + hours(7) + minutes(59), "dawn", "t", 0},
        {Tomorrow() + hours(8), "morning", "t", PushInfo::DAY},
        {now, "now", "t", 0},
        {now - std::chrono::seconds(1), "past", "t", 0},
    };
    Start({&feature});
    EXPECT_TRUE(ScheduleFile()["notifications"].empty()) << "start cancels everything";

    m_Controller->OnFocus(false);
    const auto scheduled = Scheduled();
    // Five go in and four come out: "past" is dropped, while "now" still counts as due. The order
    // is that of the contributor, not of time, since "morning" at 8:00 follows two entries at
    // 9:00.
    ASSERT_EQ(scheduled.size(), 4u);
    EXPECT_EQ(scheduled[0], (std::pair<std::string, std::string>{Text(Tomorrow() + hours(9)), "night"}));
    EXPECT_EQ(scheduled[1], (std::pair<std::string, std::string>{Text(Tomorrow() + hours(9)), "dawn"}));
    EXPECT_EQ(scheduled[2], (std::pair<std::string, std::string>{Text(Tomorrow() + hours(8)), "morning"}));
    // Only the title is compared, because the night rule may move this time, depending on the hour
    // of the clock.
    EXPECT_EQ(scheduled[3].second, "now");
    EXPECT_EQ(ScheduleFile()["notifications"][2]["repeat_seconds"], PushInfo::DAY);
    EXPECT_EQ(ScheduleFile()["channels"][0]["id"], "AndroidChanel_id");

    m_Controller->OnFocus(true);
    EXPECT_TRUE(ScheduleFile()["notifications"].empty());
}

TEST_F(NotificationsTest, NothingIsScheduledWhenTheServiceCannotBeReached) {
    FixedPushes feature;
    // Noon tomorrow is neither past nor in the night, so nothing but the unavailable service can
    // keep it out.
    feature.pushes = {{Tomorrow() + std::chrono::hours(12), "noon", "t", 0}};
    Start({&feature});
    m_Notifications->SetAvailable(false);
    m_Controller->OnFocus(false);
    EXPECT_TRUE(m_Notifications->ScheduledNotifications().empty());
    EXPECT_TRUE(m_Log.Contains("Notification: Android was not Initialized"));
}

TEST_F(NotificationsTest, ThePlayersRemindersFollowTheSwitchWhileTheTestNotificationIgnoresIt) {
    auto* player = engine::GameObject::Create("PlayerController")->AddComponent<PlayerController>();
    player->Load(nullptr);
    player->PreInit();
    Start({player});
    // The profile is a bean of the same scene: it asks the settings' switch.
    m_Context->ConfigureObject(player);

    m_Controller->OnFocus(false);
    EXPECT_TRUE(Scheduled().empty()) << "notifications are off on a fresh installation";
    // Focus has to come back before the next loss, as in a real pause and return.
    m_Controller->OnFocus(true);

    m_Settings->SetNotification(true);
    m_Controller->OnFocus(false);
    using std::chrono::hours;
    const auto scheduled = Scheduled();
    // Four daily reminders, the first at 8:00 and the last at 20:00, and a single one at midnight
    // with no repeat.
    ASSERT_EQ(scheduled.size(), 5u);
    const DateTime tomorrow = DateOnly(DeviceClock::Now()) + std::chrono::days(1);
    EXPECT_EQ(scheduled[0].first, Text(tomorrow + hours(8)));
    EXPECT_EQ(scheduled[3].first, Text(tomorrow + hours(20)));
    EXPECT_EQ(scheduled[4].first, Text(tomorrow + hours(9))) << "midnight moves to the morning";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ScheduleFile()["notifications"][i]["repeat_seconds"], PushInfo::DAY);
    EXPECT_EQ(ScheduleFile()["notifications"][4]["repeat_seconds"], 0);
    m_Controller->OnFocus(true);

    m_Settings->SetNotification(false);
    m_Controller->SetTestPushMode();
    m_Controller->OnFocus(false);
    // With the switch off the five reminders are gone, and the test notification is the only entry
    // left.
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].second, "Test");
}

TEST_F(NotificationsTest, ThePermissionQuestionComesAfterTheFirstBoosterOnceAndForAll) {
    FakeBoosters& boosters = m_Boosters;
    Start({});
    auto* window = Manager().GetWindow<NotificationWindow>();
    ASSERT_NE(window, nullptr);

    // The change of the multiplier alone does not open the window here; the closing of all windows
    // follows it, and the question then appears.
    boosters.OnEffectChange().Invoke(2.f);
    Manager().OnAllWindowsClosed.Invoke();
    Settle();
    EXPECT_TRUE(Visible(window));
    EXPECT_EQ(m_Settings->Data().m_CountShowNotificationWindow, 1);
    EXPECT_TRUE(m_Settings->NeedSendNotification()) << "switched on while the question is up";
    // Rejecting takes back the switch that was turned on when the question appeared.
    ASSERT_TRUE(UiDriver::Click(window->m_RejectButton.Get()));
    Settle();
    EXPECT_FALSE(m_Settings->NeedSendNotification());

    // The same two signals again. The window stays hidden and the count stays at 1, so the
    // question is not repeated after a refusal.
    boosters.OnEffectChange().Invoke(2.f);
    Manager().OnAllWindowsClosed.Invoke();
    Settle();
    EXPECT_FALSE(Visible(window));
    EXPECT_EQ(m_Settings->Data().m_CountShowNotificationWindow, 1);
}

TEST_F(NotificationsTest, AcceptingAsksForThePermissionAndADenialSwitchesOff) {
    FakeBoosters& boosters = m_Boosters;
    Start({});
    // The permission and the coming answer are set before the click. With the permission already
    // granted there would be nothing to ask.
    m_Notifications->SetPermissionGranted(false);
    m_Notifications->SetAnswer(services::ScheduleFileNotifications::Answer::DeniedAndDontAskAgain);
    boosters.OnEffectChange().Invoke(2.f);
    Manager().OnAllWindowsClosed.Invoke();
    Settle();
    auto* window = Manager().GetWindow<NotificationWindow>();
    ASSERT_TRUE(UiDriver::Click(window->m_AcceptButton.Get()));
    // Accepting alone does not keep the switch on: the denial turns it off, and this is visible
    // right after the click, without further frames.
    EXPECT_FALSE(m_Settings->NeedSendNotification());
}

}  // namespace
