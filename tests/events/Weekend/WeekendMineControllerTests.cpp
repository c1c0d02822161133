// The weekend mine on the manual clock: its weekly window (Friday 12:00 for three days), the
// switch between waiting and running with the reset of the island between events, the case
// boxes paying as their shafts reach their levels, and the reward pools whole for every event.
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "WeekendTestSupport.h"
#include "core/Timer/TimeMaster.h"
#include "events/Weekend/WeekendCalendar.h"
#include "events/Weekend/WeekendMineController.h"
#include "platform/engine/GameObject.h"

namespace weekend_mine_controller_tests_file {

using namespace weekend_test;

// Gives a time on the device's local calendar: the day is taken from a noon, cut down to its date,
// and the hours and minutes are added to that. Noon lies far from both midnights, so the
// conversion to local time doesn't easily slip to a neighbouring day. LocalDate(2027, 1, 7, 20) is
// 20:00 on 7 January.
DateTime LocalDate(int year, int month, int day, int hour, int minute = 0) {
    return DateOnly(DeviceClock::ToLocal(Local(year, month, day, 12))) + std::chrono::duration_cast<TimeSpan>(std::chrono::hours(hour) + std::chrono::minutes(minute));
}

// One moment and the window expected for it. The end is not stored because the test requires it to
// be three days after the start in every case.
struct WindowCase {
    const char* name;
    DateTime reference;
    bool hasTimer;
    DateTime start;
};

// Friday (5) to Monday (1) at 12:00, as the shipped table has it.
class WeekendCalendarTest : public testing_support::EngineTest {};

TEST_F(WeekendCalendarTest, TheWindowOpensOnFridayAtTheHourAndClosesThreeDaysLater) {
    // The timer flag decides the two cases of Monday 11 January at 11:00: with a timer the window
    // is the one from the 8th, without it the one from the 15th. At 12:00 the closing hour itself
    // already belongs to the next window, even with a timer.
    const WindowCase cases[] = {
        {"Thursday evening: the coming Friday", LocalDate(2027, 1, 7, 20), false, LocalDate(2027, 1, 8, 12)},
        {"Saturday: back to Friday", LocalDate(2027, 1, 9, 15), false, LocalDate(2027, 1, 8, 12)},
        {"Sunday, no timer: the running window, not next week's", LocalDate(2027, 1, 10, 9), false, LocalDate(2027, 1, 8, 12)},
        {"Monday before noon with a timer: the window ending today", LocalDate(2027, 1, 11, 11), true, LocalDate(2027, 1, 8, 12)},
        {"Monday before noon without a timer: the next window", LocalDate(2027, 1, 11, 11), false, LocalDate(2027, 1, 15, 12)},
        {"Monday noon: the next Friday", LocalDate(2027, 1, 11, 12), true, LocalDate(2027, 1, 15, 12)},
        {"Tuesday: the coming Friday", LocalDate(2027, 1, 12, 8), false, LocalDate(2027, 1, 15, 12)},
        {"across a month: Friday 29 January to Monday 1 February", LocalDate(2027, 1, 30, 10), false, LocalDate(2027, 1, 29, 12)},
        {"across a year: Friday 31 December to Monday 3 January", LocalDate(2028, 1, 2, 18), false, LocalDate(2027, 12, 31, 12)},
    };
    for (const WindowCase& c : cases) {
        // The reference is passed for both time arguments, so these cases don't cover two
        // differing times.
        const WeekendWindow window = WeekendCalendar::GetEventDates(c.reference, c.reference, DayOfWeek::Friday, DayOfWeek::Monday, 12, c.hasTimer);
        EXPECT_EQ(FormatRoundTrip(window.start), FormatRoundTrip(c.start)) << c.name;
        EXPECT_EQ(window.end - window.start, std::chrono::duration_cast<TimeSpan>(std::chrono::days(3))) << c.name;
    }
}

// ---- the controller ----

RewardConfig Hard(int amount) { return RewardConfig("currency", "None", "hard", std::to_string(amount)); }

// Builds a new table on each call, which lets a test change its own copy without touching another
// test's.
std::shared_ptr<WeekendMineConfig> Config() {
    auto config = std::make_shared<WeekendMineConfig>();
    config->m_StartDayOfWeek = DayOfWeek::Friday;
    config->m_EndDayOfWeek = DayOfWeek::Monday;
    config->m_Hour = 12;
    config->m_MinLevel = 4;
    config->m_IsEnabled = true;
    // Each task's lowest and highest shaft are equal, and so are its levels, so the goals are
    // fixed: {1, 1, 10, 10} can become nothing but shaft 1 at level 10. What remains open is which
    // reward of the pool each task draws, so the tests don't expect a given amount for a given
    // task.
    WeekendMineLevelConfig level;
    // Two case boxes on shaft 1 (levels 10 and 20) and one on shaft 2 (level 15), all from
    // one pool of three rewards.
    level.m_TaskInfos = {{1, 1, 10, 10, "pool", false}, {1, 1, 20, 20, "pool", true}, {2, 2, 15, 15, "pool", false}};
    level.m_Rewards = {{"pool", {Hard(10), Hard(20), Hard(30)}}};
    config->m_LevelInfos = {level};
    config->m_FoundOfferInfos = {{0, IAppType::lostislandoffer_first, {Hard(100)}}};
    return config;
}

// Counts the shows and closes instead of keeping an open flag, so that a second opening without a
// close in between can be seen. Of the rewards it keeps just their number.
class FoundWindow final : public IFoundOfferWindow {
public:
    void SetRewardsInfo(const std::vector<RewardView>& v) override { views = v.size(); }
    void SetInAppInfo(const std::string&) override {}
    void SetCallback(std::function<void()> onBuy) override { buy = std::move(onBuy); }
    // Records whether a countdown was given, not its length. The tests set it back to false before
    // reopening the window, so that a true can't be left over from the earlier opening.
    void SetTimer(std::optional<RefTimer> t) override { timer = t.has_value(); }
    void ShowOffer() override { ++shown; }
    void CloseOffer() override { ++closed; }
    std::size_t views = 0;
    std::function<void()> buy;
    bool timer = false;
    int shown = 0, closed = 0;
};

// Holds the services' state as plain fields that the tests change while the controller runs. The
// clock starts before the window opens; a test that wants a running event moves it before calling
// Start.
class WeekendMineControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Clock->SetNow(Local(2027, 1, 7, 20));  // a Thursday evening
        config = Config();
    }

    // Makes a controller in the order it needs: services, config, saved record, then Init. A null
    // record stands for a player with no save. The state listener is attached before Init so that
    // the state announced by Init itself is caught: a Thursday start leaves exactly one false in
    // the list.
    WeekendMineController* Start(std::unique_ptr<Data> record = nullptr) {
        auto* controller = engine::GameObject::Create("WeekendMine")->AddComponent<WeekendMineController>();
        WeekendMineController::Services s;
        s.currentLocation = [this] { return location; };
        // The new place is stored before the event is raised, so a listener that asks for the
        // current location gets the new one.
        s.setLocation = [this](const LocationKey& key) {
            location = key;
            onLocationChange.Invoke(key);
        };
        s.openWeekendLocation = [this] { ++opened; };
        s.resetSoftCurrency = [this] { ++currencyResets; };
        s.resetProduction = [this] { ++productionResets; };
        // The count is read through a function on each request, so a test can raise the shafts
        // after Start and the running controller sees it.
        s.firstMineOpenShafts = [this] { return shafts; };
        s.firstMinePrestige = [] { return 0; };
        s.onMineAdded = &onMineAdded;
        s.onShaftUpgraded = &onUpgraded;
        s.onLocationChange = &onLocationChange;
        s.collectors = &collector;
        s.buildReward = Build;
        s.buildView = View;
        s.caseWindow = &window;
        s.foundWindow = &found;
        s.shopCards = &cards;
        s.localize = [](const std::string& key) { return key; };
        controller->SetServices(std::move(s));
        controller->SetConfig(config);
        controller->Load(std::move(record));
        m_StateChanged = controller->OnChangeEventState().Subscribe([this](bool running) { states.push_back(running); });
        controller->Init();
        return controller;
    }

    // Moves the player to the island from outside, as travel would, without going through the
    // controller's setLocation service.
    void Enter() {
        location = WeekendMineController::WeekendKey();
        onLocationChange.Invoke(location);
    }

    std::shared_ptr<WeekendMineConfig> config;
    LocationKey location = WeekendMineController::TargetKey();
    int shafts = 4, opened = 0, currencyResets = 0, productionResets = 0;
    engine::Event<int> onMineAdded;
    engine::Event<int, int> onUpgraded;
    engine::Event<LocationKey> onLocationChange;
    Collector collector;
    CaseWindow window;
    FoundWindow found;
    ShopCards cards;
    std::vector<bool> states;
    engine::Subscription m_StateChanged;
};

TEST_F(WeekendMineControllerTest, OnThursdayTheEventWaitsAndOpensThreeSecondsAfterFridayNoonThenClosesThreeDaysLater) {
    WeekendMineController* weekend = Start();
    ASSERT_TRUE(weekend->Timer());
    EXPECT_FALSE(weekend->IsEventEnable());
    // From Thursday 20:00 to Friday 12:00 is 16 hours, or 57600 s.
    EXPECT_NEAR(weekend->Timer()->TimeLeft(), 16 * 3600, 1);
    EXPECT_EQ(states, std::vector<bool>{false});

    Seconds(16 * 3600, 60);
    EXPECT_FALSE(weekend->IsEventEnable()) << "the state changes 3 s after the countdown's end";
    Seconds(4, 0.5);
    ASSERT_TRUE(weekend->IsEventEnable());
    // The time left is counted to the window's fixed end, not from the moment the state changed,
    // so the few seconds spent waiting for the change are missing from the three days. The
    // tolerance of 5 s allows for them.
    EXPECT_NEAR(weekend->Timer()->TimeLeft(), 3 * 24 * 3600, 5);
    ASSERT_TRUE(weekend->Data().m_Level);
    EXPECT_EQ(weekend->Data().m_Level->m_WeekendTaskInfos.size(), 3u);

    // The player has to be on the island when the event closes; otherwise the location check below
    // would hold without anyone being moved.
    Enter();
    // The countdown while running is validated by the pass timer's end or the next start: here, the next start.
    m_Clock->SetNow(Local(2027, 1, 11, 12, 1));
    // The clock has jumped past the end, so the check is called directly. It is Monday 12:01, a
    // minute past closing, and the next Friday noon is 4 days less 60 s away, which is 345540 s.
    weekend->ValidateTimer();
    EXPECT_FALSE(weekend->IsEventEnable());
    EXPECT_EQ(location, WeekendMineController::TargetKey()) << "the player leaves the closed island";
    EXPECT_NEAR(weekend->Timer()->TimeLeft(), 4 * 24 * 3600 - 60, 5) << "waiting for the next Friday";
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
    EXPECT_GE(productionResets, 2);
}

TEST_F(WeekendMineControllerTest, TooFewShaftsOnTheFirstMineHoldTheEventBackUntilTheFourth) {
    shafts = 3;
    WeekendMineController* weekend = Start();
    // Three shafts are below the config's m_MinLevel of 4, so no countdown is made at all, and the
    // island isn't opened either.
    EXPECT_FALSE(weekend->Timer());
    EXPECT_EQ(opened, 0);
    // An added mine makes the controller look again, but the count is still 3, so nothing may
    // start. The same event after the count reaches 4 makes the timer.
    onMineAdded.Invoke(2);
    EXPECT_FALSE(weekend->Timer());
    shafts = 4;
    onMineAdded.Invoke(3);
    EXPECT_TRUE(weekend->Timer());
    EXPECT_GT(opened, 0);
}

TEST_F(WeekendMineControllerTest, CaseBoxesPayOnceWhenTheirShaftReachesTheLevelEachTaskFinishedTogetherOfferingItsOwnReward) {
    m_Clock->SetNow(Local(2027, 1, 9, 15));  // Saturday: the event runs
    // Saturday lies inside the window opened on Friday the 8th, so Init goes straight to the
    // running state, with no countdown and no delay to wait out.
    WeekendMineController* weekend = Start();
    ASSERT_TRUE(weekend->IsEventEnable());
    Enter();
    // A reference into the controller's live record, good while this event lasts. The rewards
    // drawn for the tasks are read from it further down.
    const auto& tasks = weekend->Data().m_Level->m_WeekendTaskInfos;
    EXPECT_EQ(tasks[0].m_IdShaft, 1);
    EXPECT_EQ(tasks[0].m_Level, 10);

    onUpgraded.Invoke(1, 9);
    EXPECT_TRUE(window.shown.empty()) << "below the target nothing completes";
    // Level 25 jumps past both goals of shaft 1, 10 and 20, so two tasks finish in one call while
    // a single window is shown.
    onUpgraded.Invoke(1, 25);
    ASSERT_EQ(window.shown.size(), 1u) << "one window at a time";
    // A box finished while the window is up waits its turn too.
    onUpgraded.Invoke(2, 15);
    // Three rewards are now due, one on show and two waiting. Each Take pays the one shown and
    // brings up the next, so the count of windows goes 1, 2, 3.
    ASSERT_EQ(window.shown.size(), 1u);
    window.Take();
    ASSERT_EQ(window.shown.size(), 2u) << "the second task finished in the same call offers its reward next";
    window.Take();
    ASSERT_EQ(window.shown.size(), 3u);
    window.Take();
    EXPECT_FALSE(window.Open());
    ASSERT_EQ(collector.granted.size(), 3u);
    // The amounts are drawn by chance, so each grant is compared with the reward held by its own
    // task. The match by index also fixes the order of payment to the order of the tasks.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(collector.granted[static_cast<std::size_t>(i)], "currency:" + tasks[static_cast<std::size_t>(i)].m_WeekendReward.RewardAmount());
    EXPECT_EQ(weekend->Data().m_LastIndexOffer, 0) << "the second task opens the first found offer";

    onUpgraded.Invoke(1, 30);
    onUpgraded.Invoke(2, 30);
    EXPECT_EQ(collector.granted.size(), 3u) << "a finished case box pays once";
    EXPECT_FALSE(window.Open());
}

TEST_F(WeekendMineControllerTest, EveryEventDrawsItsCaseRewardsFromTheWholePools) {
    m_Clock->SetNow(Local(2027, 1, 9, 15));
    WeekendMineController* weekend = Start();
    // Reads the record afresh on each call, so the same check serves both events. A multiset
    // ignores the order of the draw but keeps duplicates, so a draw of 10, 10 and 30 would fail.
    const auto amounts = [&] {
        std::multiset<std::string> drawn;
        for (const auto& task : weekend->Data().m_Level->m_WeekendTaskInfos) drawn.insert(task.m_WeekendReward.RewardAmount());
        return drawn;
    };
    const std::multiset<std::string> all{"10", "20", "30"};
    EXPECT_EQ(amounts(), all) << "three tasks, three different entries of the pool";

    // That event ends, the next one starts a week later.
    m_Clock->SetNow(Local(2027, 1, 11, 13));
    // The two checks play the week in order: Monday 13:00 closes the first event, and Friday the
    // 15th at 12:01 opens the second. Closing comes first so that the second opening makes a new
    // draw.
    weekend->ValidateTimer();
    m_Clock->SetNow(Local(2027, 1, 15, 12, 1));
    weekend->ValidateTimer();
    ASSERT_TRUE(weekend->IsEventEnable());
    EXPECT_EQ(amounts(), all) << "the second event's pools are whole again";
    // The draw must not take entries out of the config itself. Three tasks use up all three
    // rewards, so a pool emptied by the first event would leave nothing for the second.
    EXPECT_EQ(config->m_LevelInfos[0].m_Rewards[0].m_Rewards.size(), 3u) << "the config keeps its pools";
}

TEST_F(WeekendMineControllerTest, ACaseBoxThatAsksForAnOfferOpensTheFoundOfferWhoseGrantPaysItsRewards) {
    m_Clock->SetNow(Local(2027, 1, 9, 15));
    WeekendMineController* weekend = Start();
    Enter();
    // Level 10 finishes the first box alone, whose last config field is false; the box at level 20
    // has it set to true and is the one that leads to an offer.
    onUpgraded.Invoke(1, 10);
    window.Take();
    EXPECT_EQ(found.shown, 0) << "the first box asks for no offer";
    onUpgraded.Invoke(1, 20);
    window.Take();
    ASSERT_EQ(found.shown, 1);
    EXPECT_EQ(found.views, 1u);
    EXPECT_TRUE(found.timer) << "the found offer runs out with the event";
    // Two case rewards have been paid by now, so the offer's own grant is measured as a difference
    // from this count.
    const std::size_t before = collector.granted.size();
    weekend->SuccessCallback();
    EXPECT_EQ(collector.granted.size(), before + 1);
    EXPECT_EQ(collector.granted.back(), "currency:100");
    EXPECT_TRUE(weekend->Data().m_IsLastOfferBuy);
    EXPECT_EQ(found.closed, 1);
    weekend->SuccessCallback();
    EXPECT_EQ(collector.granted.size(), before + 2) << "a second grant of the product (a second purchase) pays again";
}

TEST_F(WeekendMineControllerTest, TheFoundOffersShopCardOpensItWhileItIsOnSaleAndGoesWhenBought) {
    m_Clock->SetNow(Local(2027, 1, 9, 15));
    WeekendMineController* weekend = Start();
    ASSERT_EQ(cards.found.size(), 1u) << "the card is made with the event";
    FoundCard& card = *cards.found[0];
    EXPECT_FALSE(card.shown) << "nothing found yet";
    Enter();
    // Level 20 finishes both boxes of shaft 1 at once, so two rewards have to be taken before the
    // offer of the second one opens.
    onUpgraded.Invoke(1, 20);
    window.Take();
    window.Take();
    ASSERT_EQ(found.shown, 1);
    ASSERT_TRUE(card.shown) << "the found offer stays in the shop";
    // Cleared by hand so that a true after the click proves the reopened window was given the
    // countdown again.
    found.timer = false;
    card.click();
    EXPECT_EQ(found.shown, 2) << "the card opens the found offer again";
    EXPECT_TRUE(found.timer);
    weekend->SuccessCallback();
    EXPECT_FALSE(card.shown) << "bought: off the shop";
    // The event is still running and the check goes over its state again; the bought offer must
    // not put the card back.
    weekend->ValidateTimer();
    EXPECT_FALSE(card.shown) << "and it stays off";
}

TEST_F(WeekendMineControllerTest, TheDeveloperHookGivesEveryFoundOfferACardOfItsOwnOnADayOfEvent) {
    // The offers hold one, two and three rewards, so the number of views tells which offer a card
    // opened: card 0 shows 1, card 2 shows 3.
    config->m_FoundOfferInfos = {{0, IAppType::lostislandoffer_first, {Hard(1)}},
                                 {1, IAppType::lostislandoffer_second, {Hard(1), Hard(2)}},
                                 {2, IAppType::lostislandoffer_last, {Hard(1), Hard(2), Hard(3)}}};
    shafts = 3;  // the event is locked: no timer
    WeekendMineController* weekend = Start();
    ASSERT_FALSE(weekend->Timer());
    for (int press = 0; press < 2; ++press) {
        tasks::Task<> task = weekend->OpenOfferPanelInShop();
        // The task is already complete when the call returns, so no frames have to pass before the
        // cards are looked at.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        ASSERT_EQ(cards.found.size(), 3u) << "one card per found offer, the same ones on a second press";
    }
    ASSERT_TRUE(weekend->Timer());
    EXPECT_TRUE(weekend->IsEventEnable());
    EXPECT_NEAR(weekend->Timer()->TimeLeft(), 24 * 3600, 1) << "a day to look at the offers";
    for (std::size_t i = 0; i < cards.found.size(); ++i) {
        ASSERT_TRUE(cards.found[i]->shown);
        found.timer = false;
        cards.found[i]->click();
        EXPECT_EQ(found.views, i + 1) << "card " << i << " opens found offer " << i;
        EXPECT_FALSE(found.timer) << "shown for a look, without the event's countdown";
    }
}

TEST_F(WeekendMineControllerTest, TheDeveloperHookWithoutItsConfigFailsItsTask) {
    // The fixture's config is cleared before Start, so the controller is set up with none. The
    // failure has to arrive in the returned task, not as an exception from the call.
    config = nullptr;
    WeekendMineController* weekend = Start();
    tasks::Task<> task = weekend->OpenOfferPanelInShop();
    EXPECT_TRUE(task.IsFaulted());
    (void)task.Exception();
}

TEST_F(WeekendMineControllerTest, PushesAnnounceTheStartAndTheEndTwelveHoursAhead) {
    WeekendMineController* weekend = Start();
    auto pushes = weekend->GetPushes();
    ASSERT_TRUE(pushes);
    ASSERT_EQ(pushes->size(), 2u);
    // While the event waits, its timer ends at the opening, Friday 12:00. The first push is
    // therefore due at Friday 00:00, which is still ahead of the Thursday evening on the clock.
    const DateTime start = weekend->Timer()->EndTime();
    EXPECT_EQ((*pushes)[0].title, "push_weekend_acceleration_announce_title");
    EXPECT_EQ((*pushes)[0].date, start - std::chrono::duration_cast<TimeSpan>(std::chrono::hours(12)));
    EXPECT_EQ((*pushes)[1].text, "push_weekend_acceleration_start_description");
    EXPECT_EQ((*pushes)[1].date, start);
}

TEST_F(WeekendMineControllerTest, ASavedRunningEventGoesOnAfterARestart) {
    m_Clock->SetNow(Local(2027, 1, 9, 15));
    WeekendMineController* first = Start();
    // The record is taken before the first controller is destroyed, and that one is gone before
    // the second starts, so the two don't listen to the same events side by side.
    auto saved = first->GetSave();
    engine::Object::DestroyImmediate(first->GetGameObject());
    // Emptied so that the list holds just what the second controller announces.
    states.clear();
    m_Clock->SetNow(Local(2027, 1, 10, 9));
    WeekendMineController* second = Start(std::move(saved));
    EXPECT_TRUE(second->IsEventEnable());
    EXPECT_EQ(states, std::vector<bool>{true});
    // This counter is not cleared between the two starts: the single reset is the one made when
    // the event first began, and the restart must add none.
    EXPECT_EQ(productionResets, 1) << "the mine built on Saturday is kept";
}

}  // namespace weekend_mine_controller_tests_file
