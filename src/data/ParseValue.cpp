#include "data/ParseValue.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/NumberParser.h"
#include "data/ScriptedCell.h"

namespace CSVParser {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The common cell "123" or "-4.5" straight through from_chars; anything fancier goes the long way.
template <typename T>
bool QuickNumber(std::string_view s, T& out) {
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i >= s.size() || !(IsDigit(s[i]) || (s[i] == '.' && i + 1 < s.size() && IsDigit(s[i + 1])))) return false;
    if constexpr (std::is_integral_v<T>) {
        if (s.size() - i > 9) return false;
    }
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Plain digits, nine at most, after an optional minus: nearly every integer cell. Gives what
// from_chars gives for them.
bool ShortInt(std::string_view s, int& out) {
    const std::size_t first = s[0] == '-' ? 1 : 0;
    if (s.size() == first || s.size() - first > 9) return false;
    int value = 0;
    for (std::size_t i = first; i < s.size(); ++i) {
        const char c = s[i];
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    out = first ? -value : value;
    return true;
}

// Eight ASCII digits, the first in the lowest byte, to their value; false when one of them is
// no digit.
[[gnu::always_inline]] inline bool EightDigits(const char* text, std::uint64_t& value) {
    std::uint64_t word;
    std::memcpy(&word, text, 8);
    // Each byte is 0x30..0x39 exactly when its high half is 3 and adding 6 keeps it below 0x40
    // (a byte that carries into the next fails the first test itself).
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0ULL;
    if (((word & kHighHalves) | (((word + 0x0606060606060606ULL) & kHighHalves) >> 4)) != 0x3333333333333333ULL) return false;
    word -= 0x3030303030303030ULL;
    // Pairs, then fours, then all eight: three multiplications instead of eight steps.
    word = word * 10 + (word >> 8);
    value = (((word & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) + (((word >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >> 32;
    return true;
}

// The run of digits at s[i], appended to `mantissa`: eight at a time while there are eight
// (the long whole parts of costs, the long fractions of "2.32630513987e+15"), then one by one;
// `i` ends at the first byte that is no digit. An unsigned overflow past 19 digits is
// harmless to the callers, which refuse so many.
[[gnu::always_inline]] inline void ReadDigits(std::string_view s, std::size_t& i, std::uint64_t& mantissa) {
    const std::size_t n = s.size();
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t eight = 0;
        while (n - i >= 8 && EightDigits(s.data() + i, eight)) {
            mantissa = mantissa * 100000000 + eight;
            i += 8;
        }
    }
    for (; i < n; ++i) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(s[i])) - unsigned{'0'};
        if (digit >= 10) break;
        mantissa = mantissa * 10 + digit;
    }
}

// "123", "-4.5", "0.25", "1.5e+15": digits that make an integer a double holds exactly
// (below 2^53) and a power of ten a double also holds exactly (up to 1e22). One multiplication
// or division of the two then rounds correctly, so this gives what from_chars gives, at a
// fraction of its cost. Anything else is left to the long way.
[[gnu::always_inline]] inline bool ShortDecimal(std::string_view s, double& out) {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
    const std::size_t n = s.size();
    const bool negative = s[0] == '-';
    std::size_t i = negative ? 1 : 0;
    std::uint64_t mantissa = 0;
    const std::size_t digitsStart = i;
    std::size_t point = n;
    ReadDigits(s, i, mantissa);
    if (i < n && s[i] == '.') {
        point = i++;
        ReadDigits(s, i, mantissa);
    }
    const bool hasPoint = point != n;
    const std::size_t digits = i - digitsStart - (hasPoint ? 1 : 0);
    const int fraction = hasPoint ? static_cast<int>(i - point - 1) : -1;  // digits after the point; -1 without one
    // "1." and "." are left to the long way, as is anything without digits.
    if (digits == 0 || digits > 19 || fraction == 0 || mantissa > kExact) return false;
    int exponent = 0;
    if (i < n) {
        if (s[i] != 'e' && s[i] != 'E') return false;
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        if (i == n || n - i > 3) return false;
        for (; i < n; ++i) {
            if (!IsDigit(s[i])) return false;
            exponent = exponent * 10 + (s[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    exponent -= fraction > 0 ? fraction : 0;
    double value = static_cast<double>(mantissa);
    if (exponent < 0) {
        if (exponent < -22) return false;
        value /= kPow10[-exponent];
    } else if (exponent > 0) {
        // A short mantissa can take the part of a large exponent past 22 and stay exact: up to
        // the power that would carry it past 2^53 (at most 15, as 10^16 passes it).
        if (exponent > 22) {
            // 10^k, and the largest mantissa that 10^k leaves at or below 2^53.
            static constexpr auto kTens = [] {
                std::array<std::pair<std::uint64_t, std::uint64_t>, 16> tens{};
                std::uint64_t ten = 1;
                for (auto& [power, limit] : tens) {
                    power = ten;
                    limit = kExact / ten;
                    ten *= 10;
                }
                return tens;
            }();
            const auto excess = static_cast<std::size_t>(exponent - 22);
            if (excess >= kTens.size() || mantissa > kTens[excess].second) return false;
            mantissa *= kTens[excess].first;
            exponent = 22;
        }
        value = static_cast<double>(mantissa) * kPow10[exponent];
    }
    out = negative ? -value : value;
    return true;
}

// The same road for a float: digits below 2^24 and a power of ten up to 1e10, both exact in a
// float, so one float division or multiplication rounds as from_chars does.
bool ShortFloat(std::string_view s, float& out) {
    static constexpr float kPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    constexpr std::uint32_t kExact = std::uint32_t{1} << 24;
    const std::size_t n = s.size();
    const bool negative = s[0] == '-';
    std::size_t i = negative ? 1 : 0;
    std::uint32_t mantissa = 0;
    std::size_t digits = 0;
    int fraction = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            // Eight digits stay below 2^27, so the check below sees every overflow of 2^24.
            if (++digits > 8) return false;
            mantissa = mantissa * 10 + static_cast<std::uint32_t>(c - '0');
            fraction += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // "1." and "." are left to the long way, as are exponents.
    if (digits == 0 || (point && fraction == 0) || mantissa > kExact) return false;
    const float value = fraction > 0 ? static_cast<float>(mantissa) / kPow10[fraction] : static_cast<float>(mantissa);
    out = negative ? -value : value;
    return true;
}

// Everything the short roads leave, out of their way.
template <typename F>
[[gnu::noinline]] F LongFloating(std::string_view str, F defaultValue) {
    F value{};
    if (QuickNumber(str, value)) return value;
    NumberText number;
    if (NumberParser::Read(str, NumberParser::Float, number)) {
        if constexpr (std::is_same_v<F, float>) {
            if (NumberParser::ToFloat(number, value)) return value;
        } else if (NumberParser::ToDouble(number, value)) {
            return value;
        }
    }
    // A decimal comma, as a spreadsheet in another locale writes it.
    std::string comma(str);
    for (char& c : comma)
        if (c == ',') c = '.';
    if (!NumberParser::Read(comma, NumberParser::Any, number)) return defaultValue;
    if constexpr (std::is_same_v<F, float>) {
        if (NumberParser::ToFloat(number, value)) return value;
    } else if (NumberParser::ToDouble(number, value)) {
        return value;
    }
    return defaultValue;
}

template <typename F>
F Floating(std::string_view str, F defaultValue) {
    if (str.empty()) return defaultValue;
    if (const int digit = ParseValue::LoneDigit(str); digit >= 0) return static_cast<F>(digit);
    F value{};
    if constexpr (std::is_same_v<F, double>) {
        if (ShortDecimal(str, value)) return value;
    } else if (ShortFloat(str, value)) {
        return value;
    }
    return LongFloating(str, defaultValue);
}

}  // namespace

int ParseValue::IntText(std::string_view str, int defaultValue) {
    if (str.empty()) return defaultValue;
    int value = 0;
    if (ShortInt(str, value) || QuickNumber(str, value)) return value;
    NumberText number;
    if (!NumberParser::Read(str, NumberParser::Any, number) || !NumberParser::ToInt32(number, value)) return defaultValue;
    return value;
}

float ParseValue::Float(Cell str, float defaultValue) { return str ? Floating(*str, defaultValue) : defaultValue; }
double ParseValue::DoubleText(std::string_view str, double defaultValue) { return Floating(str, defaultValue); }

bool ParseValue::Bool(Cell str, bool defaultValue) {
    if (!str || str->empty()) return defaultValue;
    const std::string_view s = *str;
    if (s == "1") return true;
    if (s.size() != 4) return false;
    const char* t = "TRUE";
    for (std::size_t i = 0; i < 4; ++i)
        if ((s[i] & ~0x20) != t[i]) return false;
    return true;
}

Duration ParseValue::Time(Cell str, Duration defaultValue) {
    if (!str || str->empty()) return defaultValue;
    std::int64_t total = 0;
    std::int64_t collected = -1;  // -1: no digits since the last unit
    for (char c : *str) {
        if (IsDigit(c)) {
            collected = (collected < 0 ? 0 : collected) * 10 + (c - '0');
            if (collected > std::numeric_limits<int>::max()) return defaultValue;
            continue;
        }
        std::int64_t unit = 0;
        switch (c) {
            case 'd': unit = 86400; break;
            case 'h': unit = 3600; break;
            case 'm': unit = 60; break;
            case 's': unit = 1; break;
            default: return defaultValue;
        }
        if (collected < 0) return defaultValue;  // a unit without a number
        total += collected * unit;
        collected = -1;
    }
    return Duration(total);
}

CSVParser::ScriptedCell ParseValue::ScriptedCell(Cell str) { return CSVParser::ScriptedCell(str.value_or("")); }

void ParseValue::ForEachPiece(Cell str, const std::function<void(std::string_view)>& piece) {
    if (!str || str->empty()) return;
    std::string_view s = *str;
    while (!s.empty() && (s.front() == '[' || s.front() == ']')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == '[' || s.back() == ']')) s.remove_suffix(1);
    for (;;) {
        std::size_t comma = s.find(',');
        piece(s.substr(0, comma));
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
}

std::pair<std::string_view, float> ParseValue::SplitWeight(std::string_view piece) {
    const std::size_t colon = piece.find(':');
    const std::size_t open = piece.find('{');
    const std::size_t close = piece.find('}');
    const bool insideBraces = open != std::string_view::npos && close != std::string_view::npos && close >= colon;
    if (colon != std::string_view::npos && colon > 0 && !insideBraces) return {piece.substr(0, colon), Float(piece.substr(colon + 1), 0)};
    return {piece, 0.0f};
}

std::vector<int> ParseValue::IntList(Cell str, int d) {
    return GenericList<int>(str, [d](std::string_view p) { return Int(p, d); });
}
std::vector<float> ParseValue::FloatList(Cell str, float d) {
    return GenericList<float>(str, [d](std::string_view p) { return Float(p, d); });
}
std::vector<double> ParseValue::DoubleList(Cell str, double d) {
    return GenericList<double>(str, [d](std::string_view p) { return Double(p, d); });
}
std::vector<bool> ParseValue::BoolList(Cell str, bool d) {
    return GenericList<bool>(str, [d](std::string_view p) { return Bool(p, d); });
}
std::vector<std::string> ParseValue::StringList(Cell str) {
    return GenericList<std::string>(str, [](std::string_view p) { return std::string(p); });
}
std::vector<Duration> ParseValue::TimeList(Cell str) {
    return GenericList<Duration>(str, [](std::string_view p) { return Time(p); });
}
std::vector<CSVParser::ScriptedCell> ParseValue::ScriptedCellList(Cell str) {
    return GenericList<CSVParser::ScriptedCell>(str, [](std::string_view p) { return CSVParser::ScriptedCell(p); });
}
WeightList<int> ParseValue::IntWeightList(Cell str, int d) {
    return GenericWeightList<int>(str, [d](std::string_view p) { return Int(p, d); });
}
WeightList<float> ParseValue::FloatWeightList(Cell str, float d) {
    return GenericWeightList<float>(str, [d](std::string_view p) { return Float(p, d); });
}
WeightList<double> ParseValue::DoubleWeightList(Cell str, double d) {
    return GenericWeightList<double>(str, [d](std::string_view p) { return Double(p, d); });
}
WeightList<bool> ParseValue::BoolWeightList(Cell str, bool d) {
    return GenericWeightList<bool>(str, [d](std::string_view p) { return Bool(p, d); });
}
WeightList<std::string> ParseValue::StringWeightList(Cell str) {
    return GenericWeightList<std::string>(str, [](std::string_view p) { return std::string(p); });
}
WeightList<Duration> ParseValue::TimeWeightList(Cell str, Duration d) {
    return GenericWeightList<Duration>(str, [d](std::string_view p) { return Time(p, d); });
}
WeightList<CSVParser::ScriptedCell> ParseValue::ScriptedCellWeightList(Cell str) {
    return GenericWeightList<CSVParser::ScriptedCell>(str, [](std::string_view p) { return CSVParser::ScriptedCell(p); });
}

}  // namespace CSVParser
