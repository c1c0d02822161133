/*
 * Turns times into text and back by walking the format string token by token, with ReadToken
 * shared by both directions so that they agree on what is a token and what is literal. The
 * nlohmann converters at the end pick the format from the conversion running on this thread. Parse
 * reports a mismatch by returning nothing, and from_json turns that into an exception.
 */
#include "data/Common/Serialization/Json/JsonDateFormat.h"

#include <cctype>
#include <stdexcept>

#include "data/Common/Serialization/Json/JsonConvert.h"

namespace Common::Serialization::Json {

namespace {
// A default Token means the character at this position is literal, and the caller steps over it by
// one.
struct Token {
    char letter = 0;  // 0 for a literal character
    int width = 0;    // letters in the token
};

// The token starting at `i`: the longest run of one letter that the format knows.
Token ReadToken(std::string_view format, std::size_t i) {
    char c = format[i];
    if (c != 'y' && c != 'M' && c != 'd' && c != 'H' && c != 'm' && c != 's') return {};
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    int width = static_cast<int>(run);
    // A run of fewer than four y is literal, character by character; of a longer run, the first
    // four form the token and the rest is read again.
    if (c == 'y') return width >= 4 ? Token{c, 4} : Token{};
    // Longer runs are split in the same way: "MMM" is MM followed by M, so March is written as
    // "033".
    return Token{c, width >= 2 ? 2 : 1};
}

std::string Pad(long value, int width) {
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < width) text.insert(text.begin(), '0');
    return text;
}

std::string_view FormatOrIso(std::string_view format) { return format.empty() ? JsonDateFormat::kIsoFormat : format; }
}  // namespace

std::string JsonDateFormat::Format(engine::WallTime time, std::string_view format) {
    format = FormatOrIso(format);
    using namespace std::chrono;
    // Rounds down rather than toward zero, so half a second before 1970 becomes 23:59:59 of 31
    // December 1969 and the time of day below is never negative.
    auto seconds = floor<std::chrono::seconds>(time);
    auto days = floor<std::chrono::days>(seconds);
    year_month_day date{days};
    hh_mm_ss clock{seconds - days};
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        Token t = ReadToken(format, i);
        if (t.letter == 0) {
            out += format[i++];
            continue;
        }
        long value = 0;
        switch (t.letter) {
            case 'y': value = static_cast<int>(date.year()); break;
            case 'M': value = static_cast<unsigned>(date.month()); break;
            case 'd': value = static_cast<unsigned>(date.day()); break;
            case 'H': value = clock.hours().count(); break;
            case 'm': value = clock.minutes().count(); break;
            case 's': value = static_cast<long>(clock.seconds().count()); break;
        }
        out += Pad(value, t.width);
        // Advances by the token's width, not the length of the run, so leftover letters are seen
        // by the next ReadToken.
        i += static_cast<std::size_t>(t.width);
    }
    return out;
}

std::optional<engine::WallTime> JsonDateFormat::Parse(std::string_view text, std::string_view format) {
    format = FormatOrIso(format);
    // Parts the format does not mention keep these values; year, month and day start at 1 because
    // a zero month or day would fail the date check.
    long year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < format.size();) {
        Token t = ReadToken(format, i);
        if (t.letter == 0) {
            // Literals must match exactly, including the T and Z of the ISO form.
            if (at >= text.size() || text[at] != format[i]) return std::nullopt;
            ++at;
            ++i;
            continue;
        }
        // One-letter tokens take one or two digits, the others exactly their width.
        int most = t.width == 1 ? 2 : t.width;
        int least = t.width;
        long value = 0;
        int digits = 0;
        // Takes digits greedily up to the limit: under "d.M.yyyy", "5.12.2024" gives day 5 because
        // the dot stops the run, then month 12. With no separator, "dM" reads "512" as day 51 and
        // month 2, which the date check refuses.
        while (digits < most && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits < least) return std::nullopt;
        switch (t.letter) {
            case 'y': year = value; break;
            case 'M': month = value; break;
            case 'd': day = value; break;
            case 'H': hour = value; break;
            case 'm': minute = value; break;
            case 's': second = value; break;
        }
        i += static_cast<std::size_t>(t.width);
    }
    // Text left over after the format is used up is a mismatch too. No lower bounds are needed,
    // since a sign is not a digit and cannot be read.
    if (at != text.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    using namespace std::chrono;
    year_month_day date{std::chrono::year(static_cast<int>(year)), std::chrono::month(static_cast<unsigned>(month)),
                        std::chrono::day(static_cast<unsigned>(day))};
    // Refuses days the month does not have: 30.2.2024 fails, while 29.2.2024 passes as a leap day.
    if (!date.ok()) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + std::chrono::seconds(second);
}

}  // namespace Common::Serialization::Json

namespace nlohmann {

void adl_serializer<engine::WallTime>::to_json(json& j, const engine::WallTime& time) {
    j = Common::Serialization::Json::JsonDateFormat::Format(time, Common::Serialization::Json::JsonConvert::Current().DateFormatString);
}

void adl_serializer<engine::WallTime>::from_json(const json& j, engine::WallTime& time) {
    const auto& format = Common::Serialization::Json::JsonConvert::Current().DateFormatString;
    auto parsed = Common::Serialization::Json::JsonDateFormat::Parse(j.get<std::string>(), format);
    // Thrown through FromTree, so one bad date fails the whole load; JsonText catches and logs it.
    if (!parsed) throw std::invalid_argument("'" + j.get<std::string>() + "' is not a date of the form '" + format + "'");
    time = *parsed;
}

}  // namespace nlohmann
