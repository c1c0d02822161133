/*
 * Tests the game's idea of the current time: the device's local time plus an offset kept in
 * PlayerPrefs, along with date texts in one fixed format, repeating periods and weekday steps. Now
 * and StartOfDay follow the offset, while a RefTimer runs on the device clock. The results depend
 * on the process time zone, so the fixture fixes it to UTC and the clock-change test puts it back
 * at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "EngineFixture.h"
#include "core/Timer/DateTimeExtensions.h"
#include "core/Timer/TimeMaster.h"
#include "platform/engine/PlayerPrefs.h"

namespace time_master_tests_file {

using namespace std::chrono;
using Utils::Timer::TimeMaster;

// The manual clock starts at 2026-01-01 00:00:00 UTC; the device zone is UTC here.
class TimeMasterTest : public testing_support::EngineTest {
protected:
    // The zone is set before the base set-up so that whatever reads local time there already sees
    // UTC. tzset makes the C library take over the changed variable.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        EngineTest::SetUp();
    }
    static DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
        return DateTime(local_days{year{y} / month{mo} / day{d}}) + hours(h) + minutes(mi) + seconds(s);
    }
};

TEST_F(TimeMasterTest, NowIsTheDeviceTimeWithoutAnOffset) {
    m_Clock->Advance(10 * 3600 + 30 * 60);
    EXPECT_FALSE(TimeMaster::HasOffset());
    EXPECT_EQ(TimeMaster::Now(), At(2026, 1, 1, 10, 30));
    EXPECT_EQ(TimeMaster::Now(), DeviceClock::Now());
    EXPECT_EQ(TimeMaster::StartOfDay(), At(2026, 1, 1));
}

TEST_F(TimeMasterTest, StoredOffsetMovesNowAndStartOfDayButNotRefTimers) {
    // At 23:30 an offset of one hour crosses midnight, so the day itself must change and not just
    // the hour.
    m_Clock->Advance(23 * 3600 + 30 * 60);
    engine::PlayerPrefs::SetFloat("TimeMaster_Offset", 3600);
    EXPECT_TRUE(TimeMaster::HasOffset());
    EXPECT_EQ(TimeMaster::GetOffset(), hours(1));
    EXPECT_EQ(TimeMaster::Now(), At(2026, 1, 2, 0, 30));
    EXPECT_EQ(TimeMaster::StartOfDay(), At(2026, 1, 2));
    RefTimer timer = TimeMaster::GetRefTimer(60);
    // The start stays at the device's 23:30. A start on the shifted clock would lie an hour ahead
    // and make the time passed negative.
    EXPECT_EQ(timer.StartTime(), At(2026, 1, 1, 23, 30));
    EXPECT_FLOAT_EQ(timer.Passed(), 0.0f);

    // A plain number counts as seconds, so 1 h + 1800 s + 30 min makes 2 h.
    TimeMaster::AddOffset(1800.0f);
    TimeMaster::AddOffset(minutes(30));
    EXPECT_EQ(TimeMaster::GetOffset(), hours(2));
    TimeMaster::ClearOffset();
    EXPECT_FALSE(TimeMaster::HasOffset());
    EXPECT_EQ(TimeMaster::Now(), DeviceClock::Now());
}

TEST_F(TimeMasterTest, AnOffsetOutOfRangeIsLoggedAndIgnored) {
    // 1e20 s is far more than a date can be moved by; the offset is then left out instead of
    // giving a wrong date.
    engine::PlayerPrefs::SetFloat("TimeMaster_Offset", 1e20f);
    EXPECT_EQ(TimeMaster::Now(), DeviceClock::Now());
    EXPECT_TRUE(m_Log.Contains("TimeMaster >>> the clock offset"));
}

TEST_F(TimeMasterTest, ParsesAndFormatsExactlyInItsFormat) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"1.2.2026 03:04:05", true},  {"01.02.2026 03:04:05", true}, {"31.12.1999 23:59:59", true}, {"29.2.2024 00:00:00", true},
        {"29.2.2026 00:00:00", false}, {"1.2.26 03:04:05", false},     {"1.2.2026 3:04:05", false},    {"1.2.2026 03:04", false},
        {"1/2/2026 03:04:05", false},  {"1.2.2026 24:00:00", false},   {"1.13.2026 00:00:00", false},  {"", false},
        {"1.2.2026 03:04:05 ", false},
    };
    for (auto& c : cases) {
        DateTime date;
        EXPECT_EQ(TimeMaster::TryParseDateTime(c.text, date), c.ok) << c.text;
    }
    EXPECT_EQ(TimeMaster::ParseDateTime("01.02.2026 03:04:05"), At(2026, 2, 1, 3, 4, 5));
    // Writing drops the leading zeros of day and month, so "01.02.2026" comes back as "1.2.2026";
    // compare dates, not their texts.
    EXPECT_EQ(TimeMaster::FormatDateTime(At(2026, 2, 1, 3, 4, 5)), "1.2.2026 03:04:05");
    EXPECT_EQ(TimeMaster::FormatDateTime(TimeMaster::ParseDateTime("31.12.1999 23:59:59")), "31.12.1999 23:59:59");

    // A failed parse gives the zero date, so a caller that must tell the two apart needs
    // TryParseDateTime.
    EXPECT_EQ(TimeMaster::ParseDateTime("tomorrow"), TimeMaster::Default());
    EXPECT_TRUE(m_Log.Contains("\"tomorrow\" is not a date in the form d.M.yyyy HH:mm:ss"));
}

TEST_F(TimeMasterTest, DefaultIsTheZeroDate) {
    EXPECT_EQ(TimeMaster::FormatDateTime(TimeMaster::Default()), "1.1.0001 00:00:00");
    RefTimer timer = TimeMaster::DefaultTimer();
    // A zero length from the zero date ended long ago, so this timer counts as completed from the
    // start.
    EXPECT_EQ(timer.BaseTime(), 0.0f);
    EXPECT_EQ(timer.StartTime(), TimeMaster::Default());
    EXPECT_TRUE(timer.IsCompleted());
}

TEST_F(TimeMasterTest, TimerAtDateIsThePeriodHoldingNow) {
    m_Clock->Advance(100 * 3600);
    const DateTime now = TimeMaster::Now();
    struct Case {
        double startHoursFromNow;
        double expectedStartHoursFromNow;
    } cases[] = {
        {-25, -5},  // 25 h ago with 10 h periods: the third period, 5 h in
        {-20, 0},   // exactly at a period boundary: the new period starts now
        {0, 0},
        {25, -5},   // a cycle that begins later: the period before it that holds now
    };
    // The start moves by whole periods until now falls inside one. From -25 h, two periods of 10 h
    // lead to -5 h; from 25 h ahead, three steps back lead to -5 h too. In both cases 36000 -
    // 18000 = 18000 s are left.
    for (auto& c : cases) {
        RefTimer timer = TimeMaster::GetTimerAtDate(now + SecondsToSpan(c.startHoursFromNow * 3600), 36000);
        EXPECT_EQ(timer.StartTime(), now + SecondsToSpan(c.expectedStartHoursFromNow * 3600)) << c.startHoursFromNow;
        EXPECT_FLOAT_EQ(timer.BaseTime(), 36000);
        EXPECT_FLOAT_EQ(timer.TimeLeft(), static_cast<float>(36000 + c.expectedStartHoursFromNow * 3600)) << c.startHoursFromNow;
    }
    // No whole number of zero-length periods can reach now, so the given date is used as the start
    // and an error is logged.
    RefTimer broken = TimeMaster::GetTimerAtDate(now, 0);
    EXPECT_EQ(broken.StartTime(), now);
    EXPECT_TRUE(m_Log.Contains("GetTimerAtDate needs a positive period"));
}

TEST_F(TimeMasterTest, NextDayOfWeekIsStrictlyAfter) {
    const DateTime monday = At(2026, 1, 5, 14, 15);
    ASSERT_EQ(WeekdayOf(monday), DayOfWeek::Monday);
    // Asking on a Monday for Monday moves a full week on, and the time of day is kept. From Sunday
    // the 11th, Saturday is six days ahead, not the day before.
    EXPECT_EQ(DateTimeExtensions::NextDayOfWeek(monday, DayOfWeek::Monday), At(2026, 1, 12, 14, 15));
    EXPECT_EQ(DateTimeExtensions::NextDayOfWeek(monday, DayOfWeek::Tuesday), At(2026, 1, 6, 14, 15));
    EXPECT_EQ(DateTimeExtensions::NextDayOfWeek(monday, DayOfWeek::Sunday), At(2026, 1, 11, 14, 15));
    EXPECT_EQ(DateTimeExtensions::NextDayOfWeek(At(2026, 1, 11), DayOfWeek::Saturday), At(2026, 1, 17));
}

// The device's local time is read many times a second: it must still follow the zone's own
// change of clock from one second to the next, and a change of the device's zone at once.
TEST_F(TimeMasterTest, DeviceTimeFollowsTheZonesClockChangeAndAChangeOfZone) {
    struct Case {
        const char* zone;
        system_clock::time_point utc;
        DateTime local;
    };
    const auto change = sys_days{year{2026} / March / 29} + hours(1);  // summer time begins in this zone
    // In this notation the sign is reversed: CET-1 is one hour ahead of UTC and EST5 five hours
    // behind. The rules start summer time on the last Sunday of March and end it on the last
    // Sunday of October at 3:00.
    const char* central = "CET-1CEST,M3.5.0,M10.5.0/3";
    // The order matters. The same second is asked twice, then the next one jumps from 01:59:59 to
    // 03:00:00, so a remembered zone shift must not outlive the change. After that the zone
    // changes while the instant stays the same, which a result remembered by time alone would
    // miss. The half seconds must come through unchanged.
    const Case cases[] = {
        {central, change - seconds(1), At(2026, 3, 29, 1, 59, 59)},
        {central, change - seconds(1), At(2026, 3, 29, 1, 59, 59)},
        {central, change, At(2026, 3, 29, 3, 0, 0)},
        {"UTC", change, At(2026, 3, 29, 1, 0, 0)},
        {"UTC", change + milliseconds(500), At(2026, 3, 29, 1, 0, 0) + milliseconds(500)},
        {"EST5", change + milliseconds(500), At(2026, 3, 28, 20, 0, 0) + milliseconds(500)},
        {central, change + milliseconds(500), At(2026, 3, 29, 3, 0, 0) + milliseconds(500)},
    };
    for (const Case& c : cases) {
        setenv("TZ", c.zone, 1);
        tzset();
        EXPECT_EQ(DeviceClock::ToLocal(c.utc), c.local) << c.zone;
    }
    // The variable belongs to the whole process, so without this later tests would run in the last
    // zone of the table.
    setenv("TZ", "UTC", 1);
    tzset();
}

}  // namespace
