/*
 * Translates booster kinds and ranks to their names and back, using one table per enum for both
 * directions. Each lookup is a linear scan that takes the first match, and names must match
 * exactly, including case.
 */
#include "progression/Boosters/BoosterValue.h"

#include <array>
#include <utility>

namespace {
// A new enum member needs a row here and a larger array size. Raising the size alone would add a
// row with value 0 and an empty name.
constexpr std::array<std::pair<BoosterValue, std::string_view>, 14> kValues{{
    {BoosterValue::InstantCash, "InstantCash"},
    {BoosterValue::AdsBonus, "AdsBonus"},
    {BoosterValue::InfinityPassive, "InfinityPassive"},
    {BoosterValue::x2, "x2"},
    {BoosterValue::x4, "x4"},
    {BoosterValue::x5, "x5"},
    {BoosterValue::x10, "x10"},
    {BoosterValue::x20, "x20"},
    {BoosterValue::x50, "x50"},
    {BoosterValue::x100, "x100"},
    {BoosterValue::x500, "x500"},
    {BoosterValue::x1000, "x1000"},
    {BoosterValue::x2500, "x2500"},
    {BoosterValue::x2000, "x2000"},
}};
constexpr std::array<std::pair<BoosterAwesomeness, std::string_view>, 3> kRanks{{
    {BoosterAwesomeness::Poor, "Poor"},
    {BoosterAwesomeness::Normal, "Normal"},
    {BoosterAwesomeness::Awesome, "Awesome"},
}};
}  // namespace

std::string ToString(BoosterValue value) {
    for (const auto& [member, name] : kValues)
        if (member == value) return std::string(name);
    // A value without a row becomes its number, so 3 gives "3"; ParseBoosterValue does not accept
    // that text back.
    return std::to_string(static_cast<int>(value));
}

std::optional<BoosterValue> ParseBoosterValue(std::string_view name) {
    for (const auto& [member, text] : kValues)
        if (text == name) return member;
    // Unknown text gives an empty result, leaving the caller to choose between a default and an
    // error.
    return std::nullopt;
}

std::string ToString(BoosterAwesomeness awesomeness) {
    for (const auto& [member, name] : kRanks)
        if (member == awesomeness) return std::string(name);
    return std::to_string(static_cast<int>(awesomeness));
}

std::optional<BoosterAwesomeness> ParseBoosterAwesomeness(std::string_view name) {
    for (const auto& [member, text] : kRanks)
        if (text == name) return member;
    return std::nullopt;
}
