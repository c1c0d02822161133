#pragma once
// The rarity of worker cards, chests and expeditions. Sorting by value lists legendary first, and
// the chest draws use the rarity as the key of their weight tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class RarityObject : std::int32_t { None = 0, Legendary = 10, Zedo = 20, Rare = 25, Common = 45, Event = 46 };

// Member names; a value that is not a member prints as its number.
std::string ToString(RarityObject rarity);
std::optional<RarityObject> ParseRarityObject(std::string_view name);
