/*
 * Checks the timer that stores a start date and a length and works out its progress from the
 * device clock whenever it is asked, with no update per frame. The fixture's manual clock makes
 * those readings exact. The other half covers saving: SerializedDateTime writes a date as text and
 * as ticks, and a RefTimer must come back from JSON with the same start and length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "core/Timer/RefTimer.h"

namespace ref_timer_tests_file {

using namespace std::chrono;

class RefTimerTest : public testing_support::EngineTest {};

TEST_F(RefTimerTest, IsCompletedOnlyAfterTheExactEnd) {
    RefTimer timer(10);
    m_Clock->Advance(10);
    // The end itself doesn't count as completed, although nothing is left and the share is already
    // 1; one more millisecond settles it.
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0);
    EXPECT_FLOAT_EQ(timer.Percent(), 1);
    m_Clock->Advance(0.001);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_NEAR(timer.OverTime(), 0.001f, 1e-5f);
}

TEST_F(RefTimerTest, PassedPercentAndEnds) {
    // With a start 5 s in the future, the time passed is -5 and the time left is 20 + 5 = 25.
    // Advancing 15 s then leaves 10 of 20 s passed, a share of 0.5.
    const DateTime start = DeviceClock::Now() + seconds(5);
    RefTimer ahead(20, start);
    EXPECT_FLOAT_EQ(ahead.Passed(), -5);
    EXPECT_FLOAT_EQ(ahead.TimeLeft(), 25);
    EXPECT_FLOAT_EQ(ahead.OverTime(), 0);
    EXPECT_EQ(ahead.EndTime(), start + seconds(20));
    m_Clock->Advance(15);
    EXPECT_FLOAT_EQ(ahead.Percent(), 0.5f);
    ahead.SetTimer(4);
    EXPECT_EQ(ahead.StartTime(), DeviceClock::Now());
    EXPECT_FLOAT_EQ(ahead.BaseTime(), 4);

    // A zero length divides by zero: first 0/0, then 1/0 a second later. Code that shows the share
    // has to expect a value that is not finite.
    RefTimer empty(0);
    EXPECT_FALSE(std::isfinite(empty.Percent()));
    m_Clock->Advance(1);
    EXPECT_FALSE(std::isfinite(empty.Percent()));
}

TEST_F(RefTimerTest, StoredDateReturnsTheCacheWithoutReadingTheText) {
    const DateTime when = DateTime(local_days{year{2025} / March / 9}) + hours(7);
    // The text can't be read on purpose: if the cached ticks were ignored, the date would be wrong
    // and an error logged.
    nlohmann::json j = {{"data", "not a date"}, {"is_parsed", true}, {"parsed", ToTicks(when)}};
    auto stored = j.get<SerializedDateTime>();
    EXPECT_EQ(stored.Data(), when);
    EXPECT_TRUE(m_Log.Errors().empty());

    // Without the cache the text is read, once.
    nlohmann::json text = {{"data", FormatRoundTrip(when)}, {"is_parsed", false}, {"parsed", 0}};
    EXPECT_EQ(text.get<SerializedDateTime>().Data(), when);

    nlohmann::json broken = {{"data", "31.31.31"}, {"is_parsed", false}};
    auto bad = broken.get<SerializedDateTime>();
    EXPECT_EQ(bad.Data(), ZeroDate());
    // The failed result is kept as well, so the second call logs no second error.
    EXPECT_EQ(bad.Data(), ZeroDate());
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}

TEST_F(RefTimerTest, ADateIsSavedAsItsTextItsTicksAndThatTheyAreRead) {
    const DateTime when = DateTime(local_days{year{2025} / March / 9}) + hours(7) + Ticks(3);
    const nlohmann::json j = SerializedDateTime(when);
    EXPECT_EQ(j, (nlohmann::json{{"data", FormatRoundTrip(when)}, {"is_parsed", true}, {"parsed", ToTicks(when)}}));
    EXPECT_TRUE(j["parsed"].is_number_integer());
    EXPECT_EQ(j.get<SerializedDateTime>().Data(), when);
}

TEST_F(RefTimerTest, RoundTripsThroughItsSavedFields) {
    RefTimer timer(12.5f);
    // A fraction of a second in the start date shows whether saving loses the fine digits.
    m_Clock->Advance(0.1234567);
    timer.SetTimer(30);
    nlohmann::json j = timer;
    EXPECT_TRUE(j.contains("start_time"));
    EXPECT_TRUE(j["start_time"].contains("data"));
    auto back = j.get<RefTimer>();
    EXPECT_EQ(back.StartTime(), timer.StartTime());
    EXPECT_FLOAT_EQ(back.BaseTime(), 30);

    // A record from an older file without the fields loads as an empty timer.
    auto old = nlohmann::json::object().get<RefTimer>();
    EXPECT_EQ(old.StartTime(), ZeroDate());
    EXPECT_EQ(old.BaseTime(), 0.0f);
}

}  // namespace
