/*
 * Gives the game's date and time as the device clock plus an offset in seconds read from the
 * preferences. OffsetSeconds is the one place that reads the offset, so its range check covers
 * Now, GetOffset, HasOffset and AddOffset alike. The rest parses and formats dates in FORMAT and
 * builds RefTimers, among them the current one of a repeating cycle.
 */
#include "core/Timer/TimeMaster.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

using namespace std::chrono;

namespace Utils::Timer {

namespace {
// An offset beyond this (about 300 years) can only come from a broken preferences file.
constexpr double kMaxOffsetSeconds = 1.0e10;

// Stops after maxCount digits and leaves the rest to the next check, so a third digit in a day
// makes the parse fail at the dot.
bool Digits(const std::string& text, std::size_t& pos, int minCount, int maxCount, int& value) {
    int count = 0;
    value = 0;
    while (pos < text.size() && count < maxCount && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minCount;
}

// The clock reads the offset every time it is asked: the key is made once.
const std::string& OffsetKeyName() {
    static const std::string key = TimeMaster::OffsetKey;
    return key;
}

bool Char(const std::string& text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}
}  // namespace

float TimeMaster::OffsetSeconds() {
    const float offset = engine::PlayerPrefs::GetFloat(OffsetKeyName(), 0.0f);
    // The stored value isn't corrected here, so the error is logged at each read until AddOffset
    // or ClearOffset writes a new one.
    if (!std::isfinite(offset) || std::fabs(offset) > kMaxOffsetSeconds) {
        engine::Debug::LogError(fmt::format("TimeMaster >>> the clock offset {} is out of range; no offset is used", offset));
        return 0.0f;
    }
    return offset;
}

DateTime TimeMaster::Now() {
    const float offset = OffsetSeconds();
    DateTime now = DeviceClock::Now();
    return offset != 0.0f ? now + SecondsToSpan(offset) : now;
}

bool TimeMaster::HasOffset() { return OffsetSeconds() != 0.0f; }

TimeSpan TimeMaster::GetOffset() { return SecondsToSpan(OffsetSeconds()); }

// Offsets add up: 3600 followed by 1800 gives 5400. A stored value that is out of range counts as
// 0, so the sum starts afresh.
void TimeMaster::AddOffset(float seconds) { engine::PlayerPrefs::SetFloat(OffsetKeyName(), OffsetSeconds() + seconds); }

void TimeMaster::AddOffset(TimeSpan offset) { AddOffset(static_cast<float>(SpanToSeconds(offset))); }

void TimeMaster::ClearOffset() { engine::PlayerPrefs::SetFloat(OffsetKeyName(), 0.0f); }

DateTime TimeMaster::StartOfDay() { return DateOnly(Now()); }

DateTime TimeMaster::Default() { return ZeroDate(); }

// Starts at the zero date with length 0, so it counts as completed from the outset.
RefTimer TimeMaster::DefaultTimer() { return RefTimer(0.0f, Default()); }

bool TimeMaster::TryParseDateTime(const std::string& text, DateTime& date) {
    std::size_t pos = 0;
    int d, mo, y, h, mi, s;
    // Day and month may have one or two digits, so "5.3.2026 08:05:09" and "05.03.2026 08:05:09"
    // read the same; the other fields have fixed widths and nothing may follow.
    if (!Digits(text, pos, 1, 2, d) || !Char(text, pos, '.') || !Digits(text, pos, 1, 2, mo) || !Char(text, pos, '.') ||
        !Digits(text, pos, 4, 4, y) || !Char(text, pos, ' ') || !Digits(text, pos, 2, 2, h) || !Char(text, pos, ':') ||
        !Digits(text, pos, 2, 2, mi) || !Char(text, pos, ':') || !Digits(text, pos, 2, 2, s) || pos != text.size())
        return false;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // `date` is assigned only once the calendar day and the time of day are both valid; on failure
    // it keeps its value.
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59) return false;
    date = DateTime(local_days{ymd}) + hours(h) + minutes(mi) + seconds(s);
    return true;
}

DateTime TimeMaster::ParseDateTime(const std::string& text) {
    DateTime date;
    if (TryParseDateTime(text, date)) return date;
    engine::Debug::LogError("TimeMaster >>> \"" + text + "\" is not a date in the form " + FORMAT + "; the zero date is used");
    return Default();
}

std::string TimeMaster::FormatDateTime(DateTime date) {
    const auto dayStart = floor<days>(date);
    const year_month_day ymd{dayStart};
    const hh_mm_ss<Ticks> time{date - dayStart};
    // Day and month are written without padding, as FORMAT asks. Fractions of a second are
    // dropped, so a date read back from this text may be up to a second earlier.
    return fmt::format("{}.{}.{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                       static_cast<int>(ymd.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

// Uses the device clock and not Now, because RefTimer measures against the device clock; with an
// offset of an hour, a start taken from Now would lie an hour ahead.
RefTimer TimeMaster::GetRefTimer(float length) { return RefTimer(length, DeviceClock::Now()); }

RefTimer TimeMaster::GetRefTimer(float length, DateTime start) { return RefTimer(length, start); }

RefTimer TimeMaster::GetTimerAtDate(DateTime start, float period) {
    // Written as a negated comparison so that NaN is caught too. A refused period gives a timer of
    // length 0 at `start`, and the division below never sees 0.
    if (!(period > 0.0f) || !std::isfinite(period)) {
        engine::Debug::LogError(fmt::format("TimeMaster >>> GetTimerAtDate needs a positive period, not {}", period));
        return RefTimer(std::isfinite(period) && period > 0 ? period : 0.0f, start);
    }
    const double elapsed = SpanToSeconds(Now() - start);
    // Whole periods since the start, rounded down: for a start still ahead this is the
    // period before it, so the timer always holds the present moment.
    const double k = std::floor(elapsed / static_cast<double>(period));
    // With a period of 3600, 9000 seconds elapsed give k = 2 and a start 7200 seconds in; a
    // `start` 600 seconds ahead gives k = -1 and a timer that began 3600 seconds before it.
    return RefTimer(period, start + SecondsToSpan(k * static_cast<double>(period)));
}

}  // namespace Utils::Timer
