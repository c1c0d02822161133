/*
 * Turns clock time points into local dates, and dates and spans into numbers and text and back.
 * Every date is one 64-bit count of 100 ns ticks from 1970-01-01, the epoch of local_time; ToTicks
 * and FromTicks only shift that count so it starts at year 1. The device's time passes through
 * ToLocal, which adds the zone offset from a small cache kept per thread. FormatRoundTrip and
 * ParseRoundTrip must stay in step, since one reads what the other writes.
 */
#include "core/Timer/DateTime.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "platform/engine/Clock.h"

using namespace std::chrono;

namespace {
// About 3,000 years: far beyond anything the game schedules, far inside the tick range.
constexpr double kMaxSeconds = 9.0e10;
// 719,162 days of 86,400 seconds, times 10,000,000 ticks a second.
constexpr std::int64_t kZeroDateTicks = 621355968000000000LL;  // 0001-01-01 to 1970-01-01

// Takes at most maxDigits, so a surplus digit is left for the caller's next check to refuse: "123"
// read as two digits gives 12 and stops at the 3. `pos` moves on even when the read fails.
bool ReadDigits(const std::string& text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    int count = 0;
    value = 0;
    while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minDigits;
}

bool Expect(const std::string& text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}
}  // namespace

namespace {
// The zone's offset from UTC at a second. Countdowns read the device clock many times a frame
// and the offset only changes with the second or the zone, so the last answer of this thread
// is kept for its second and zone (a changed zone, set by tzset, has other names or offset).
long UtcOffsetAt(std::time_t t) {
    struct Kept {
        std::time_t t = 0;
        const char* names[2] = {nullptr, nullptr};
        long zone = 0;
        int daylight = 0;
        long offset = 0;
        bool filled = false;
    };
    thread_local Kept kept;
    std::tm local{};
    // `filled` keeps the blank first entry from matching second 0. The zone names are compared as
    // pointers, not as text.
    if (kept.filled && kept.t == t && kept.names[0] == tzname[0] && kept.names[1] == tzname[1] && kept.zone == ::timezone &&
        kept.daylight == ::daylight)
        return kept.offset;
    localtime_r(&t, &local);
    // timegm reads the local fields as if they were UTC, so the difference is the offset, daylight
    // saving included: at 12:00 UTC in a zone two hours ahead the fields say 14:00, which gives
    // 7200.
    const long offset = static_cast<long>(timegm(&local) - t);
    // Read after the conversion: the first one sets the zone up.
    kept = {t, {tzname[0], tzname[1]}, ::timezone, ::daylight, offset, true};
    return offset;
}
}  // namespace

DateTime DeviceClock::ToLocal(system_clock::time_point utc) {
    const std::time_t t = system_clock::to_time_t(utc);
    return DateTime(duration_cast<Ticks>(utc.time_since_epoch()) + seconds(UtcOffsetAt(t)));
}

DateTime DeviceClock::Now() { return ToLocal(engine::Clock::Get().Now()); }

TimeSpan SecondsToSpan(double s) {
    // NaN fails both comparisons and gives 0; the infinities go to the caps. This has to come
    // first, because NaN would pass the two limits below and reach llround, which has no defined
    // result for it.
    if (!std::isfinite(s)) return s > 0 ? duration_cast<Ticks>(duration<double>(kMaxSeconds))
                                 : s < 0 ? duration_cast<Ticks>(duration<double>(-kMaxSeconds))
                                         : Ticks{0};
    if (s > kMaxSeconds) s = kMaxSeconds;
    if (s < -kMaxSeconds) s = -kMaxSeconds;
    // The cap makes at most 9.0e17 ticks, which fits in 64 bits. Rounding gives the nearest tick,
    // so 1.5 becomes 15,000,000.
    return Ticks(static_cast<std::int64_t>(std::llround(s * 1e7)));
}

double SpanToSeconds(TimeSpan span) { return static_cast<double>(span.count()) / 1e7; }

DateTime ZeroDate() { return DateTime(local_days{year{1} / January / 1}); }

// Floor rounds towards the past, so dates before 1970, whose counts are negative, also land on
// their own midnight and not on the next one.
DateTime DateOnly(DateTime date) { return DateTime(floor<days>(date)); }

// c_encoding runs from Sunday 0 to Saturday 6; the cast holds only while DayOfWeek keeps that
// order.
DayOfWeek WeekdayOf(DateTime date) { return static_cast<DayOfWeek>(weekday{floor<days>(date)}.c_encoding()); }

std::int64_t ToTicks(DateTime date) { return date.time_since_epoch().count() + kZeroDateTicks; }

DateTime FromTicks(std::int64_t ticks) { return DateTime(Ticks(ticks - kZeroDateTicks)); }

std::string FormatRoundTrip(DateTime date) {
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss<Ticks> time{date - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:07}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

bool ParseRoundTrip(const std::string& text, DateTime& out) {
    std::size_t pos = 0;
    int y, mo, d, h, mi, s, f;
    // The widths are fixed and the text must end after the seventh fraction digit; anything
    // shorter, longer or padded is refused.
    if (!ReadDigits(text, pos, 4, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, 2, mo) || !Expect(text, pos, '-') ||
        !ReadDigits(text, pos, 2, 2, d) || !Expect(text, pos, ' ') || !ReadDigits(text, pos, 2, 2, h) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, 2, mi) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, 2, s) || !Expect(text, pos, '.') ||
        !ReadDigits(text, pos, 7, 7, f) || pos != text.size())
        return false;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses days the month doesn't have, such as 30 February. `out` is written only after
    // all checks, so a failed parse leaves the caller's date as it was.
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59) return false;
    out = DateTime(local_days{ymd}) + hours(h) + minutes(mi) + seconds(s) + Ticks(f);
    return true;
}

std::string FormatTimeSpan(TimeSpan span) {
    std::string out;
    std::int64_t ticks = span.count();
    // The sign is taken off first so that the divisions below yield no negative parts. Minus
    // 90,061.5 seconds comes out as "-1.01:01:01.5000000".
    if (ticks < 0) {
        out += '-';
        ticks = -ticks;
    }
    const std::int64_t totalSeconds = ticks / 10'000'000;
    const std::int64_t fraction = ticks % 10'000'000;
    const std::int64_t daysPart = totalSeconds / 86400;
    if (daysPart > 0) out += fmt::format("{}.", daysPart);
    out += fmt::format("{:02}:{:02}:{:02}", (totalSeconds / 3600) % 24, (totalSeconds / 60) % 60, totalSeconds % 60);
    if (fraction > 0) out += fmt::format(".{:07}", fraction);
    return out;
}
