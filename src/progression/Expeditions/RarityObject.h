#pragma once
// Rarity of cards, chests and expeditions, with its stored numbers. Ordering by value lists
// legendary first; some draws use the values themselves as weights.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class RarityObject : std::int32_t {
    None = 0,
    Legendary = 10,
    Zedo = 20,
    Rare = 25,
    Common = 45,
    Event = 46,
};

// The member name; a value outside the enumeration prints as its number.
std::string ToString(RarityObject rarity);
std::optional<RarityObject> ParseRarityObject(std::string_view name);
