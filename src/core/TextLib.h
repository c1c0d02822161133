#pragma once
// Durations and real numbers as display text.
#include <array>
#include <string>

#include "core/TextDateGenerator.h"

class TextLib {
public:
    // "k", "M", "B", "T", then "aa" .. "dz".
    static const std::array<std::string, 108>& BIG_KEYS();

    static TextDateGenerator& GetTextDateGenerator();
    static std::string ToDaysTime(float seconds, bool short_format = true) { return GetTextDateGenerator().GetTextData(seconds, short_format); }
    static std::string ToHoursTime(float seconds, bool short_format = true) { return GetTextDateGenerator().GetTextData(seconds, short_format); }
    // The seconds part (0-59) of the duration, with tenths when asked: 75 s gives "15".
    static std::string ToShortTime(float t, bool isNeedMilli = false);
    // 3 decimals below 1, 2 below 10, 1 below 100, else whole; halves go to the even neighbour.
    static double SmartRound(double value);
    // Three significant figures and a suffix per thousand: 1234.5 gives 1.23k.
    static std::string ToBigValue(double value);
};
