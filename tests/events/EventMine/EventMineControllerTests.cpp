// The event mine's controller on the manual clock, with its windows, HUD element and map
// entry faked: the unlock, joining, the end of an event and the next one, the pushes, and a
// theme list too short for the calendar.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "QuietNeighbours.h"
#include "EngineFixture.h"
#include "FakeBeans.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "events/EventMine/EventMineController.h"
#include "events/EventMine/IEventMineWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"

namespace event_mine_controller_tests_file {

using namespace std::chrono;

// Knows the constants table only. Any other type, or a null constants pointer, gets a default-made
// result, which is how a test plays a game without that table.
class FakeConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info& type) override {
        if (type != typeid(ConstantsBalance::ConstantsConfig) || !constants) return {};
        return {true, constants};
    }
    std::shared_ptr<Common::ConfigsProviding::IConfig> constants;
};

// A single count answers both for the mines and for the open shafts, whatever mine is asked about.
// It starts at 1, so the event mine begins locked under the threshold of four set in SetUp.
class FakeMines final : public IMinesState {
public:
    int MinesCount() const override { return count; }
    engine::Event<int>& OnMineAdded() override { return added; }
    MineLine* GetMine(int) override { return nullptr; }
    engine::GameObject* GetLiftAnchor(int) override { return nullptr; }
    engine::GameObject* GetLiftBottomAnchor(int) override { return nullptr; }
    IProductContainer* GetContainer(int) override { return nullptr; }
    int GetCountOpenShaftInMine(const LocationKey&) const override { return count; }
    void KillAnimations() override {}
    void Add() {
        // Raised before the event fires, so a listener that asks for the count while handling it
        // already sees the new shaft. The event carries the index from 0, hence the minus one.
        ++count;
        added.Invoke(count - 1);
    }
    int count = 1;
    engine::Event<int> added;
};

using testing_support::NoPrestige;

// Keeps the names and drops the parameters. Count compares whole names, so a space at the end
// matters.
class FakeAnalytics final : public services::IAnalyticEvents {
public:
    void LogEvent(const std::string& name, const nlohmann::json&, services::AnalyticType) override { events.push_back(name); }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    std::vector<std::string> events;
};

// Remembers the last arguments and how often it was shown. A test plays the player's tap by
// invoking takePart.
class FakePreview final : public IPreviewEventWindow {
public:
    engine::Event<>& OnTakePart() override { return takePart; }
    void SetWindow(const PreviewWindowArgs& a) override { args = a; }
    void SetActiveBlockerWindow(bool complete) override { unlocked = complete; }
    void ShowWindow() override { ++shown; }
    engine::Event<> takePart;
    PreviewWindowArgs args;
    bool unlocked = false;
    int shown = 0;
};

class FakeOpen final : public IOpenEventWindow {
public:
    engine::Event<>& OnTakePart() override { return takePart; }
    void SetWindow(const OpenEventWindowArgs& a) override { args = a; }
    void ShowWindow() override { ++shown; }
    engine::Event<> takePart;
    OpenEventWindowArgs args;
    int shown = 0;
};

class FakeHud final : public IEventHudElement {
public:
    void Init() override { ++inits; }
    void SetElement(const RefTimer* t, const std::string& name, bool isActive) override {
        // Notes only whether a timer was given and does not keep the pointer, which belongs to the
        // caller.
        hasTimer = t != nullptr;
        title = name;
        active = isActive;
    }
    int inits = 0;
    bool hasTimer = false, active = false;
    std::string title;
};

// Takes hasTimer down at the moment of the call, so the tests need not touch the timer pointer
// inside the copied args later on.
class FakeMap final : public IMapEventLocation {
public:
    void SetEventLocation(const MapEventLocationArgs& a) override {
        args = a;
        hasTimer = a.timer != nullptr;
    }
    void SetDefault() override { ++defaults; }
    engine::Event<>& OnTimeCompleted() override { return completed; }
    MapEventLocationArgs args;
    bool hasTimer = false;
    int defaults = 0;
    engine::Event<> completed;
};

// Builds a theme list in the order of the given types, so a theme's index is its place in the
// call. The texts derive from the type: Pizza gives icon_Pizza and island_Pizza, which the tests
// look for in the windows and on the map. An empty call gives a list of no themes.
std::shared_ptr<EventBigConfig> Themes(std::vector<EventMineType> types) {
    auto config = std::make_shared<EventBigConfig>();
    for (EventMineType type : types) {
        EventConfig theme;
        theme.eventType = type;
        theme.namingEvent.titleEvent = "mine_event_title_" + ToString(type);
        theme.iconsEvent.event_icon = "icon_" + ToString(type);
        theme.islandSprite.Island = "island_" + ToString(type);
        config->eventConfigs.push_back(theme);
    }
    return config;
}

// 2026-01-06 is a Tuesday.
DateTime Date(int day, int hour, int minute = 0) { return DateTime(local_days{year{2026} / January / day}) + hours(hour) + minutes(minute); }

// Runs the real controller against the fakes. A test normally calls Start, then opens shafts,
// invokes a window's takePart or moves the clock, and reads the outcome from the controller's
// record and the fakes.
class EventMineControllerTest : public testing_support::EngineTest {
protected:
    // Everything here must be in place before Start: the controller meets the fakes only when Wire
    // builds the container.
    void SetUp() override {
        EngineTest::SetUp();
        ConstantsBalance::ConstantsParser parser;
        // The table asks for four shafts and sets zero days until the start, so the fourth shaft
        // opens an event immediately. It goes through the real parser, so the names in it have to
        // be spelt as the controller's constants expect.
        m_Configs.constants =
            parser.TryParse("##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:1},\nName,Value\nEventMinShaftForEnable,4\nEventToStartDays,0\n")
                .Value;
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(m_Configs);
        m_Fakes.Add<IMinesState>(mines);
        m_Fakes.Add<IPrestigeController>(prestige);
        m_Fakes.Add<IPreviewEventWindow>(preview);
        m_Fakes.Add<IOpenEventWindow>(open);
        m_Fakes.Add<IEventHudElement>(hud);
        m_Fakes.Add<IMapEventLocation>(map);
        // The analytics fake is provided directly and not through m_Fakes, so its registration is
        // kept in m_Entries for the life of the fixture.
        m_Entries.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics));
        // Tuesday the 6th at 10:00 is the moment from which the tests below count their hours.
        SetLocalNow(Date(6, 10));
    }
    void TearDown() override {
        // The container goes first, because it was given a raw pointer to the controller that the
        // next line destroys.
        m_Context.reset();
        if (m_Controller) engine::Object::DestroyImmediate(m_Controller->GetGameObject());
        EngineTest::TearDown();
    }
    // The controller in a container that holds the fakes as its beans, as the game scene's boot
    // wires it.
    void Wire() {
        Hollin::Register<EventMineController>();
        // Assigning the new container alone would release the old one only after Create had run;
        // the reset keeps the two from existing side by side.
        m_Context.reset();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        // The controller is made by the test, not by the container, so it is handed over here to
        // receive its beans.
        m_Context->InitContext({m_Controller});
    }
    // The device clock shows `target`.
    void SetLocalNow(DateTime target) {
        // Moves the clock by the difference between the target and what the device shows, so the
        // distance between the system clock and local time need not be known. From the 6th at
        // 10:00 to the 7th at 22:00 it adds 36 hours; an earlier target moves it back. No frame
        // runs, so a countdown does not tick here.
        m_Clock->SetNow(m_Clock->Now() + duration_cast<std::chrono::system_clock::duration>(target - DeviceClock::Now()));
    }
    // Takes a controller through its start in order: themes and record first, then PreInit, the
    // beans, Initing and PostInit. A null record stands for a new player. The themes are shared,
    // so the caller may go on reading the list it passed.
    EventMineController& Start(std::unique_ptr<Data> record, std::shared_ptr<EventBigConfig> themes) {
        // Lets one test start several times; the earlier controller must not live on and answer
        // the same events.
        if (m_Controller) engine::Object::DestroyImmediate(m_Controller->GetGameObject());
        m_Controller = engine::GameObject::Create("EventMineController")->AddComponent<EventMineController>();
        m_Controller->SetBigConfig(std::move(themes));
        m_Controller->Load(std::move(record));
        m_Controller->PreInit();
        Wire();
        m_Controller->Initing();
        m_Controller->PostInit();
        return *m_Controller;
    }
    // The usual game: a new player and two themes, Burger at index 0 and Pizza at index 1.
    EventMineController& Start() { return Start(nullptr, Themes({EventMineType::Burger, EventMineType::Pizza})); }
    // Adds shafts one at a time, so each raises its own event. The count is a total, not an
    // increase: asking for 4 after 3 adds one, and asking for a number already reached does
    // nothing.
    void OpenShafts(int count) {
        while (mines.count < count) mines.Add();
    }
    // Hours of play in one-minute frames.
    void PlayHours(double hours) { Frames(static_cast<int>(hours * 60), 60.0); }

    FakeConfigs m_Configs;
    FakeMines mines;
    FakeAnalytics analytics;
    FakePreview preview;
    FakeOpen open;
    FakeHud hud;
    FakeMap map;
    NoPrestige prestige;
    // The fakes above as the container's beans; declared after them, which it borrows.
    testing_support::FakeBeans m_Fakes;
    std::vector<engine::Subscription> m_Entries;
    EventMineController* m_Controller = nullptr;
    // Declared last and so destroyed first, before the fakes that it borrows, even if TearDown had
    // not released it.
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(EventMineControllerTest, TheFourthShaftStartsTheFirstEventAtOnceWithTheSecondTheme) {
    EventMineController& events = Start();
    // One short of the threshold: nothing is recorded, nothing runs and no window opens.
    OpenShafts(3);
    EXPECT_FALSE(events.Data().DateRecorded);
    EXPECT_FALSE(events.IsEventCurrentlyActive());
    EXPECT_EQ(preview.shown, 0);

    OpenShafts(4);
    Frames(1);
    EXPECT_TRUE(events.Data().DateRecorded);
    EXPECT_EQ(events.IDEvent(), 1);
    EXPECT_TRUE(events.IsEventCurrentlyActive());
    // The first event does not wait for the calendar's Wednesday. It runs for five days from the
    // unlock on the 6th at 10:00, less one second, so it ends on the 11th at 09:59:59.
    EXPECT_EQ(FormatRoundTrip(events.Data().TimeEnd()), FormatRoundTrip(Date(11, 10) - seconds(1)));
    // Five days are 432000 seconds; the minute of tolerance takes in the missing second and the
    // frame just played.
    EXPECT_NEAR(events.Data().TimeLeft(), 5 * 86400, 60);
    // Running and not joined: the preview asks the player in, unblocked.
    EXPECT_GE(preview.shown, 1);
    EXPECT_TRUE(preview.unlocked);
    EXPECT_TRUE(preview.args.isActive);
    EXPECT_EQ(preview.args.look.icon, "icon_Pizza");
    EXPECT_TRUE(hud.active && hud.hasTimer);
    EXPECT_TRUE(map.hasTimer && map.args.isActive && map.args.unlocked);
    EXPECT_EQ(map.args.islandSprite, "island_Pizza");
    // A fifth shaft places nothing again.
    const std::string end = FormatRoundTrip(events.Data().TimeEnd());
    // The threshold is passed again, but the date is already recorded. Without that guard each new
    // shaft would push the end further away.
    OpenShafts(5);
    EXPECT_EQ(FormatRoundTrip(events.Data().TimeEnd()), end);
}

TEST_F(EventMineControllerTest, JoiningTwiceCountsOnce) {
    EventMineController& events = Start();
    OpenShafts(4);
    preview.takePart.Invoke();
    // Both windows can report a join, and the second report must change nothing, or the start
    // would be counted twice.
    open.takePart.Invoke();
    EXPECT_TRUE(events.Data().TakePartEvent);
    // The space at the end belongs to the event's name; without it the count would be 0.
    EXPECT_EQ(analytics.Count("event_start "), 1);
    EXPECT_TRUE(events.SuperTaskTimeCheck());
    SetLocalNow(Date(7, 22));  // 36 hours later
    // The event itself runs until the 11th, so the super task has a shorter limit of its own. The
    // answer follows the clock directly, as no frame was played after the change.
    EXPECT_FALSE(events.SuperTaskTimeCheck());
}

TEST_F(EventMineControllerTest, TheEndOfTheCountdownClosesTheEventAndPlacesTheNextWithTheNextTheme) {
    EventMineController& events = Start();
    OpenShafts(4);
    preview.takePart.Invoke();
    int ended = 0;
    auto subscription = events.OnEndEvent.Subscribe([&] { ++ended; });
    // 119 hours of play lead to Sunday the 11th at 09:00, an hour before the end.
    PlayHours(5 * 24 - 1);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(events.IsEventCurrentlyActive());
    PlayHours(2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(analytics.Count("event_finish "), 1);
    EXPECT_EQ(events.IDEvent(), 0);  // the list of two wraps round
    EXPECT_EQ(events.Data().CountEvent, 1);
    // Ended on Sunday 11:00: the next event is the coming Wednesday's.
    EXPECT_EQ(FormatRoundTrip(events.Data().TimeStart()), FormatRoundTrip(Date(14, 12)));
    // On Sunday the default week's event has under two days left, so it is passed over for the one
    // from the 14th to the 19th. This one ends on the full hour, unlike the first event, which
    // loses a second.
    EXPECT_EQ(FormatRoundTrip(events.Data().TimeEnd()), FormatRoundTrip(Date(19, 12)));
    EXPECT_FALSE(events.IsEventCurrentlyActive());
    // The next event opens on its own when its start comes.
    PlayHours(3 * 24 + 2);
    // Sunday 11:00 plus 74 hours is Wednesday 13:00, one hour after the start. Opening must not
    // raise the end event a second time.
    EXPECT_TRUE(events.IsEventCurrentlyActive());
    EXPECT_EQ(ended, 1);
}

TEST_F(EventMineControllerTest, AnEventThatEndedWhileTheGameWasClosedEndsAtTheNextStart) {
    Start();
    OpenShafts(4);
    preview.takePart.Invoke();
    // The save has to be taken while the controller still exists; the next line destroys it.
    auto saved = m_Controller->GetSave();
    engine::Object::DestroyImmediate(m_Controller->GetGameObject());
    m_Controller = nullptr;
    // Monday the 12th at 09:00 is almost a day after the event's end on Sunday.
    SetLocalNow(Date(12, 9));
    int ended = 0;
    // Built by hand and not through Start, so that the listener is in place before the record
    // loads and the count can be checked between Initing and PostInit.
    m_Controller = engine::GameObject::Create("EventMineController")->AddComponent<EventMineController>();
    auto subscription = m_Controller->OnEndEvent.Subscribe([&] { ++ended; });
    m_Controller->SetBigConfig(Themes({EventMineType::Burger, EventMineType::Pizza}));
    m_Controller->Load(std::move(saved));
    m_Controller->PreInit();
    Wire();
    m_Controller->Initing();
    EXPECT_EQ(ended, 0);  // not before every controller has started
    m_Controller->PostInit();
    EXPECT_EQ(ended, 1);
    // The late end moves the theme on just as an end during play does: from index 1 round to 0.
    EXPECT_EQ(m_Controller->IDEvent(), 0);
}

TEST_F(EventMineControllerTest, PushesDependOnJoiningAndStopAfterTheEnd) {
    EventMineController& events = Start();
    OpenShafts(4);
    auto pushes = events.GetPushes();
    ASSERT_TRUE(pushes);
    ASSERT_EQ(pushes->size(), 3u);
    EXPECT_EQ(FormatRoundTrip((*pushes)[2].date), FormatRoundTrip(events.Data().TimeStart() + hours(12)));
    // The event is already running, so this moment is past, yet the push is still in the list:
    // dates gone by are not filtered out while the event lasts.
    EXPECT_EQ(FormatRoundTrip((*pushes)[0].date), FormatRoundTrip(events.Data().TimeStart() - hours(24)));
    preview.takePart.Invoke();
    // Joining takes one of the three pushes away.
    EXPECT_EQ(events.GetPushes()->size(), 2u);
    // Both dates lie before the clock's 6th of January, which makes the event over. The result is
    // then an empty list and not a missing one.
    events.SetEventTimeForced(Date(1, 12), Date(5, 12));
    EXPECT_TRUE(events.GetPushes()->empty());
}

TEST_F(EventMineControllerTest, TheCalendarOnlyMovesForwardAndTheThemesWrap) {
    EventMineController& events = Start(nullptr, Themes({EventMineType::Burger, EventMineType::Winter, EventMineType::HotDog, EventMineType::Pizza}));
    events.SetEventTimeForced(Date(7, 12), Date(12, 12));
    // This span starts before the one in place, so it is ignored. SetEventTimeForced has no such
    // guard, as the push test shows by moving an event into the past.
    events.SetEventTimeSpan(Date(1, 12), Date(6, 12));
    EXPECT_EQ(FormatRoundTrip(events.Data().TimeStart()), FormatRoundTrip(Date(7, 12)));
    EXPECT_EQ(FormatRoundTrip(events.Data().TimeEnd()), FormatRoundTrip(Date(12, 12)));
    events.Data().CurrentEventIndex = 3;
    // With four themes the last index is 3, so the next is 0.
    events.IncreaseEventIndex();
    EXPECT_EQ(events.IDEvent(), 0);
    events.EnablePreviousEvent();
    // The two Enable calls stop at the ends of the list: going back from 0 stays at 0 and going on
    // from 3 stays at 3. Only IncreaseEventIndex wraps.
    EXPECT_EQ(events.IDEvent(), 0);
    events.Data().CurrentEventIndex = 3;
    events.EnableNextEvent();
    EXPECT_EQ(events.IDEvent(), 3);
    events.Data().CurrentEventIndex = 1;
    EXPECT_EQ(events.GetCurrentEventConfig()->eventType, EventMineType::Winter);
}

TEST_F(EventMineControllerTest, WithoutLiveOpsValuesTheDefaultCalendarIsStored) {
    EventMineController& events = Start();
    // The start alone fills the config in, with the same Wednesday, Monday and noon that the
    // calendar's own tests use as the default week.
    ASSERT_TRUE(events.Data().EventMineConfig);
    EXPECT_EQ(events.Data().EventMineConfig->StartDayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(events.Data().EventMineConfig->EndDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(events.Data().EventMineConfig->Hour(), 12);
}

TEST_F(EventMineControllerTest, FewerThanTwoThemesKeepTheEventMineClosed) {
    for (auto themes : {Themes({}), Themes({EventMineType::Burger})}) {
        // The log and the fakes outlive each controller, so the second round would otherwise pass
        // on the first round's message.
        m_Log.Clear();
        preview.shown = 0;
        // Set directly, so no event is raised. Left at 6 from the first round, OpenShafts(6) would
        // add nothing and the second round would prove nothing.
        mines.count = 1;
        EventMineController& events = Start(nullptr, themes);
        EXPECT_FALSE(events.IsWorking());
        EXPECT_TRUE(m_Log.Contains("EventMineController >>> the calendar needs at least two themes"));
        OpenShafts(6);
        Frames(2);
        EXPECT_FALSE(events.Data().DateRecorded);
        EXPECT_FALSE(events.IsEventCurrentlyActive());
        // Being closed does not hide a lone theme: it is still returned, from the very list that
        // was passed in. With no themes the answer is null.
        EXPECT_EQ(events.GetCurrentEventConfig(), themes->AmountEvent() == 1 ? &themes->EventConfigs()[0] : nullptr);
        EXPECT_EQ(preview.shown, 0);
        events.ShowPreviewWindow();
        // The preview never opens by itself here, but an explicit call shows it if there is one
        // theme to show.
        EXPECT_EQ(preview.shown, themes->AmountEvent() == 1 ? 1 : 0);
    }
}

TEST_F(EventMineControllerTest, ASavedThemeBeyondAShortenedListStartsAgainAtTheFirst) {
    auto record = std::make_unique<EventMineData>();
    // The list of two allows only 0 and 1, as after an update that removed themes; 5 is replaced
    // by 0 and the change is logged.
    record->CurrentEventIndex = 5;
    EventMineController& events = Start(std::move(record), Themes({EventMineType::Burger, EventMineType::Pizza}));
    EXPECT_EQ(events.IDEvent(), 0);
    EXPECT_TRUE(m_Log.Contains("saved event 5 is not one of the 2 themes"));
}

TEST_F(EventMineControllerTest, WithoutTheConstantsTableTheEventMineStaysInactive) {
    // Must come before Start, since that is when the controller asks for the table.
    m_Configs.constants = nullptr;
    EventMineController& events = Start();
    EXPECT_TRUE(m_Log.Contains("EventMineController >>> constants config is null"));
    OpenShafts(4);
    // Four shafts would be enough with the table; without it no threshold is known and no date is
    // recorded.
    EXPECT_FALSE(events.Data().DateRecorded);
}

}  // namespace event_mine_controller_tests_file
