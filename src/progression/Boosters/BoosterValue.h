#pragma once
// What a booster does. A timed member's number is its multiplier; the negative members are
// the other kinds, of which only instant cash can be used. The member names are also the
// texts shown for a booster and sent to analytics.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class BoosterValue : std::int32_t {
    InstantCash = -1,
    AdsBonus = -2,
    InfinityPassive = -3,
    x2 = 2,
    x4 = 4,
    x5 = 5,
    x10 = 10,
    x20 = 20,
    x50 = 50,
    x100 = 100,
    x500 = 500,
    x1000 = 1000,
    x2500 = 2500,
    x2000 = 2000,
};

// The rank of a booster in the daily pool and in the shop's order.
enum class BoosterAwesomeness : std::int32_t { Poor = 0, Normal = 1, Awesome = 2 };

std::string ToString(BoosterValue value);
std::optional<BoosterValue> ParseBoosterValue(std::string_view name);
std::string ToString(BoosterAwesomeness awesomeness);
std::optional<BoosterAwesomeness> ParseBoosterAwesomeness(std::string_view name);
