#pragma once
// The day of a daily bonus entry: Day1 is 0, ... Day30 is 29.
#include <cstdint>

namespace DailyBonusBalance {

enum class DayOfReward : std::int32_t {
    Day1, Day2, Day3, Day4, Day5, Day6, Day7, Day8, Day9, Day10,
    Day11, Day12, Day13, Day14, Day15, Day16, Day17, Day18, Day19, Day20,
    Day21, Day22, Day23, Day24, Day25, Day26, Day27, Day28, Day29, Day30,
};

}  // namespace DailyBonusBalance
