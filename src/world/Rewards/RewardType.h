#pragma once
// Reward kinds of the older reward path, with their stored numbers.
#include <cstdint>
#include <string>

enum class RewardType : std::int32_t {
    None = 0,
    Chest = 5,
    Boost = 10,
    MoneyHard = 15,
    Research = 16,
    MoneySoft = 17,
    SuperBoost = 18,
    PointSeason = 19,
    ContinentCurrency = 20,
    SuperManager = 21,
};

// The member name; a value outside the enumeration prints as its number.
std::string ToString(RewardType type);
