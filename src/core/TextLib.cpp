/*
 * Shortens durations and large numbers for display. ToBigValue compares the value with rising
 * limits to pick a suffix from BIG_KEYS and leaves the number of decimals to SmartRound.
 * GetTextDateGenerator hands out one shared generator, whose buffers and stored texts carry over
 * between calls.
 */
#include "core/TextLib.h"

#include <cmath>

#include "core/NumberCulture.h"
#include "core/TextUtility.h"

namespace {
double RoundTo(double value, int digits) {
    static constexpr double kPow[] = {1, 10, 100, 1000};
    // Doubles this large have no fraction left, so there is nothing to round.
    if (std::fabs(value) >= 1e16) return value;
    return std::nearbyint(value * kPow[digits]) / kPow[digits];
}
}  // namespace

const std::array<std::string, 108>& TextLib::BIG_KEYS() {
    static const std::array<std::string, 108> keys = [] {
        // The four fixed suffixes and 4 * 26 letter pairs fill exactly the 108 places.
        std::array<std::string, 108> k{"k", "M", "B", "T"};
        std::size_t i = 4;
        for (char first = 'a'; first <= 'd'; ++first)
            for (char second = 'a'; second <= 'z'; ++second) k[i++] = std::string{first, second};
        return k;
    }();
    return keys;
}

TextDateGenerator& TextLib::GetTextDateGenerator() {
    static TextDateGenerator generator;
    return generator;
}

std::string TextLib::ToShortTime(float t, bool isNeedMilli) {
    if (t < 0) return {};
    TimeParts p = TimeParts::FromSeconds(t);
    std::string out = std::to_string(p.seconds);
    // Tenths are cut, not rounded: 250 ms gives ".2".
    if (isNeedMilli) out.append(".").append(std::to_string(p.milliseconds / 100));
    return out;
}

double TextLib::SmartRound(double value) {
    if (value < 1) return RoundTo(value, 3);
    if (value < 10) return RoundTo(value, 2);
    if (value < 100) return RoundTo(value, 1);
    return RoundTo(value, 0);
}

std::string TextLib::ToBigValue(double value) {
    if (value < 1000) return NumberCulture::General(SmartRound(value));
    const auto& keys = BIG_KEYS();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // For i = 0 the limit is 10^6: 1234.5 is scaled to 1.2345, rounded to 1.23 and given "k".
        const double limit = std::pow(10.0, 6.0 + 3.0 * static_cast<double>(i));
        // The scale is chosen before rounding, so 999999.9 gives "1000k".
        if (value < limit) return TextUtility::Concat({NumberCulture::General(SmartRound(value / limit * 1000)), keys[i]});
    }
    return TextUtility::Concat({"1", keys.back()});
}
