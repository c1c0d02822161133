/*
 * Translates rarities to text and back through one shared table, so the two directions agree on
 * every listed member.
 */
#include "progression/Expeditions/RarityObject.h"

#include <array>
#include <utility>

namespace {
// A new enumeration member needs an entry here and a larger array size; without the entry it
// prints as its number and its name does not parse.
constexpr std::array<std::pair<RarityObject, std::string_view>, 6> kNames{{{RarityObject::None, "None"},
                                                                           {RarityObject::Legendary, "Legendary"},
                                                                           {RarityObject::Zedo, "Zedo"},
                                                                           {RarityObject::Rare, "Rare"},
                                                                           {RarityObject::Common, "Common"},
                                                                           {RarityObject::Event, "Event"}}};
}  // namespace

std::string ToString(RarityObject rarity) {
    for (const auto& [value, name] : kNames)
        if (value == rarity) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(rarity));
}

// The match is exact and case-sensitive: "Rare" parses, while "rare" and "25" give no value.
std::optional<RarityObject> ParseRarityObject(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}
