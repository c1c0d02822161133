// Where the event mine's calendar places an event, what it takes from the live-ops value
// "EventsInfo", and how its record and theme list read.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "EngineFixture.h"
#include "core/Timer/TimeMaster.h"
#include "events/EventMine/EventBigConfig.h"
#include "events/EventMine/EventMineCalendar.h"
#include "events/EventMine/EventMineData.h"
#include "events/EventMine/TaskEventConfig.h"

namespace event_mine_calendar_tests_file {

using namespace std::chrono;
using EventMineCalendar::GetEventDates;

// 2026-01-05 is a Monday.
DateTime Date(int day, int hour, int minute = 0) { return DateTime(local_days{year{2026} / January / day}) + hours(hour) + minutes(minute); }

// One row of the default-week table. Only the expected start is listed, since the end follows from
// it; hasTimer is handed straight to GetEventDates, so the same moment can be asked with and
// without a timer.
struct Placement {
    const char* name;
    DateTime now;
    bool hasTimer;
    DateTime start;
};

// Holds no state of its own; gtest needs it to pass each Placement to the single test body through
// GetParam.
class EventMineCalendarTest : public testing::TestWithParam<Placement> {};

TEST_P(EventMineCalendarTest, PlacesTheEventOnTheDefaultWeek) {
    const Placement& c = GetParam();
    // Of Date(1, 12) only the noon hour shows up in the expected results; the first of January
    // plays no part in them.
    const EventMineConfig config(DayOfWeek::Wednesday, DayOfWeek::Monday, Date(1, 12));
    const auto dates = GetEventDates(c.now, config, c.hasTimer, true);
    EXPECT_EQ(FormatRoundTrip(dates.start), FormatRoundTrip(c.start));
    // From Wednesday to Monday is five days, so an event that starts on the 7th at 12:00 must end
    // on the 12th at 12:00.
    EXPECT_EQ(FormatRoundTrip(dates.end), FormatRoundTrip(c.start + days(5)));
}

// The event of the 7th ends on Monday the 12th at noon. It is kept while at least two days of it
// remain: Saturday 12:00 leaves exactly 48 hours and keeps the 7th, while 12:01 leaves a minute
// less and moves on to the 14th. An event already under way keeps its past start, as on Wednesday
// evening. The lambda turns each name into a test name, so names must be unique and use letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Weekdays, EventMineCalendarTest,
    testing::Values(Placement{"TuesdayMorning", Date(6, 10), true, Date(7, 12)},
                    // Monday before noon with a timer: this week's event ends at noon, too close.
                    Placement{"MondayBeforeNoonWithTimer", Date(12, 11), true, Date(14, 12)},
                    Placement{"MondayBeforeNoonWithoutTimer", Date(12, 11), false, Date(14, 12)},
                    Placement{"MondayAfterNoon", Date(12, 12, 30), true, Date(14, 12)},
                    Placement{"WednesdayEvening", Date(7, 20), true, Date(7, 12)},
                    Placement{"SaturdayBeforeNoon", Date(10, 11, 59), true, Date(7, 12)},
                    // Exactly two days left is not less than two days.
                    Placement{"SaturdayNoon", Date(10, 12), true, Date(7, 12)},
                    Placement{"SaturdayAfterNoon", Date(10, 12, 1), true, Date(14, 12)},
                    Placement{"Sunday", Date(11, 9), true, Date(14, 12)}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST(EventMineCalendar, FollowsTheLiveOpsDaysAndHour) {
    // Friday 18:00 to Wednesday 18:00; asked on Thursday.
    const EventMineConfig config(DayOfWeek::Friday, DayOfWeek::Wednesday, Date(1, 18));
    // The 8th is a Thursday, so the next Friday is the 9th. Wednesday has a lower day number than
    // Friday, so the end falls in the following week, on the 14th, and both ends take the hour 18.
    const auto dates = GetEventDates(Date(8, 9), config, true, true);
    EXPECT_EQ(FormatRoundTrip(dates.start), FormatRoundTrip(Date(9, 18)));
    EXPECT_EQ(FormatRoundTrip(dates.end), FormatRoundTrip(Date(14, 18)));
}

TEST(EventMineConfig, ReadsEventsInfoAndRefusesBadValues) {
    std::string error;
    // Days are numbered from Sunday as 0, which makes 5 Friday and 3 Wednesday. Hour gives the
    // whole hour only, so 18:30 reads as 18.
    auto config = EventMineConfig::Read(nlohmann::json::parse(R"({"startDayOfWeek": 5, "endDayOfWeek": 3, "timeOffset": "2.3.2026 18:30:00"})"), error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->StartDayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(config->EndDayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(config->Hour(), 18);
    EXPECT_TRUE(config->Validate());

    // One bad key refuses the whole value. The cases cover an array in place of an object, days
    // outside 0 to 6, a day given as text or as a fraction, and a time that is no date or not even
    // text.
    for (const char* bad : {R"([3, 1])", R"({"startDayOfWeek": 7})", R"({"startDayOfWeek": -1})", R"({"endDayOfWeek": "Monday"})",
                            R"({"startDayOfWeek": 2.5})", R"({"timeOffset": "noon"})", R"({"timeOffset": 12})"}) {
        // Cleared on each pass, or the message left by the previous case would satisfy the check
        // that this one reported something.
        error.clear();
        EXPECT_FALSE(EventMineConfig::Read(nlohmann::json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // Keys left out keep the defaults.
    auto partial = EventMineConfig::Read(nlohmann::json::parse(R"({"startDayOfWeek": 4})"), error);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->EndDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(partial->Hour(), 12);
    // The span is judged by Validate, not by the constructor: Sunday to Monday can be built but
    // does not pass, while Friday to Wednesday above does.
    EXPECT_FALSE(EventMineConfig(DayOfWeek::Sunday, DayOfWeek::Monday, Date(1, 12)).Validate());
}

// Gives the record and list tests the engine's surroundings, among them the m_Log that the refusal
// tests search.
class EventMineRecordTest : public testing_support::EngineTest {};

TEST_F(EventMineRecordTest, TakesOnlyItsOwnParametersAndDefaultsWithoutAValue) {
    EventMineData data;
    EXPECT_EQ(data.ImplKey(), "EventsInfo");
    data.UpdateParameters(EventMineConfig(DayOfWeek::Friday, DayOfWeek::Wednesday, Date(1, 18)));
    ASSERT_TRUE(data.EventMineConfig);
    EXPECT_EQ(data.EventMineConfig->StartDayOfWeek(), DayOfWeek::Friday);
    // Its Validate says true, so if the record ignores it, the reason can only be that it is not
    // an EventMineConfig.
    struct Other final : VexPlugins::LiveOps::ILiveOpsParams {
        bool Validate() const override { return true; }
    };
    data.UpdateParameters(Other());
    // Still Friday: foreign parameters leave the stored config as it was and do not reset it to
    // the default.
    EXPECT_EQ(data.EventMineConfig->StartDayOfWeek(), DayOfWeek::Friday);
    data.SetDefaultParameters();
    EXPECT_EQ(data.EventMineConfig->StartDayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(data.EventMineConfig->Hour(), 12);
}

TEST_F(EventMineRecordTest, RoundTripsAndAnOlderRecordWithoutAConfigLoads) {
    EventMineData data;
    data.CurrentEventIndex = 1;
    data.TakePartEvent = true;
    data.timer = RefTimer(3600, Date(7, 12));
    data.EventMineConfig = EventMineConfig(DayOfWeek::Thursday, DayOfWeek::Tuesday, Date(1, 9));
    // GetRepeats hands out the stored counter by reference, so this assignment changes the record
    // itself and has to survive the save.
    data.GetRepeats(EventMineType::Pizza).Value = 2;
    nlohmann::json saved;
    data.WriteFields(saved);
    EventMineData read;
    read.ReadFields(saved);
    EXPECT_EQ(read.CurrentEventIndex, 1);
    EXPECT_TRUE(read.TakePartEvent);
    ASSERT_TRUE(read.timer);
    EXPECT_FLOAT_EQ(read.timer->BaseTime(), 3600);
    ASSERT_TRUE(read.EventMineConfig);
    EXPECT_EQ(read.EventMineConfig->StartDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(read.EventMineConfig->Hour(), 9);
    EXPECT_EQ(read.GetRepeats(EventMineType::Pizza).Value, 2);

    EventMineData old;
    // This record has no keys for the config, the timer or the repeats. Loading must leave the
    // first two empty, and the readers must cope: no timer means 0 seconds left, and a theme
    // without a counter reads as 0.
    old.ReadFields(nlohmann::json::parse(R"({"CurrentEventIndex": 1, "TakePartEvent": false, "DateRecorded": true})"));
    EXPECT_FALSE(old.EventMineConfig);
    EXPECT_FALSE(old.timer);
    EXPECT_EQ(old.TimeLeft(), 0);
    EXPECT_EQ(old.GetRepeats(EventMineType::Burger).Value, 0);
}

TEST_F(EventMineRecordTest, TheBuiltInThemesAndTasksRead) {
    auto themes = EventBigConfig::Load();
    // Two is the least the controller accepts; with fewer themes it keeps the event mine closed.
    ASSERT_GE(themes->AmountEvent(), 2);
    for (const EventConfig& theme : themes->EventConfigs()) {
        EXPECT_FALSE(theme.iconsEvent.event_icon.empty());
        EXPECT_FALSE(theme.islandSprite.Island.empty());
        // Comparing addresses also catches two themes of the same type: the lookup can return just
        // one of them, so the other would fail here.
        EXPECT_EQ(themes->GetEventConfigByType(theme.eventType), &theme);
    }
    auto tasks = TaskEventBigConfig::Load();
    ASSERT_EQ(tasks->TaskEventConfigs().size(), 12u);
    for (const TaskEventConfig& task : tasks->TaskEventConfigs()) EXPECT_FALSE(task.rewardEvents.empty()) << task.id;
    // The loaders report trouble through the log, so a list that looks complete is not enough; the
    // log must hold no errors either.
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(EventMineRecordTest, ABrokenThemeOrTaskListIsRefusedWhole) {
    auto themes = EventBigConfig::Parse("themes.json", R"({"eventConfigs": [
        {"eventType": "Burger", "namingEvent": {"titleEvent": "a"}},
        {"eventType": "Sushi", "namingEvent": {"titleEvent": "b"}}]})");
    // The Burger entry is well formed, yet it is dropped along with the unknown Sushi. The index
    // in the message counts from 0, so [1] is the second entry.
    EXPECT_EQ(themes->AmountEvent(), 0);
    EXPECT_TRUE(m_Log.Contains("themes.json: eventConfigs[1]"));
    auto tasks = TaskEventBigConfig::Parse("tasks.json", R"({"taskEventConfigs": [{"id": 0, "rewardEvents": []}, {"id": 5, "rewardEvents": []}]})");
    // A task's id has to match its position: 0 at position 0 is accepted, 5 at position 1 is not,
    // and the whole list goes.
    EXPECT_TRUE(tasks->TaskEventConfigs().empty());
    EXPECT_TRUE(m_Log.Contains("tasks.json: taskEventConfigs[1] has id 5"));
    // Even text that is not JSON gives back an object with an empty list, so callers can use the
    // result without a null check.
    EXPECT_TRUE(TaskEventBigConfig::Parse("tasks.json", "not json")->TaskEventConfigs().empty());
}

TEST(EventConfig, ClothesAreLookedUpBySexAndSlot) {
    EventConfig config;
    // Two aprons for the same sex and slot: the lookup returns the first match, m_apron.
    config.clothes.manWorkerCloth = {{ExtraClothes::Apron, "m_apron", Sex::Male}, {ExtraClothes::Apron, "m_apron2", Sex::Male}};
    config.clothes.womanWorkerCloth = {{ExtraClothes::Hat, "f_hat", Sex::Female}};
    EXPECT_EQ(config.GetSpriteByTypeAndSex(Sex::Male, ExtraClothes::Apron), "m_apron");
    EXPECT_EQ(config.GetSpriteByTypeAndSex(Sex::Female, ExtraClothes::Hat), "f_hat");
    // A slot with no entry gives an empty string, not the other sex's sprite.
    EXPECT_EQ(config.GetSpriteByTypeAndSex(Sex::Female, ExtraClothes::Apron), "");
    config.SetConfigs();
    // SetConfigs does not add to what is there. The lists held two entries and one, and both tests
    // below see the reset: five entries for the men, the hat at index 4 for the women, and no
    // apron sprite any more.
    EXPECT_EQ(config.clothes.manWorkerCloth.size(), 5u);
    EXPECT_EQ(config.clothes.womanWorkerCloth[4].type, ExtraClothes::Hat);
    EXPECT_EQ(config.GetSpriteByTypeAndSex(Sex::Male, ExtraClothes::Apron), "");
}

}  // namespace event_mine_calendar_tests_file
