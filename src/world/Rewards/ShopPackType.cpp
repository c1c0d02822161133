/*
 * Converts shop pack types to and from names and numbers by scanning one shared table, so a new
 * pack needs an entry here to be known to all three functions.
 */
#include "world/Rewards/ShopPackType.h"

#include <array>
#include <utility>

namespace {
// The size must equal the number of entries: a spare slot would hold an empty name with value 0.
constexpr std::array<std::pair<std::string_view, ShopPackType>, 12> kPackNames{{
    {"x2Active", ShopPackType::x2Active},
    {"x2Passive", ShopPackType::x2Passive},
    {"x2All", ShopPackType::x2All},
    {"Delivery1", ShopPackType::Delivery1},
    {"Delivery2", ShopPackType::Delivery2},
    {"SuperOffer1", ShopPackType::SuperOffer1},
    {"LocationOffer2", ShopPackType::LocationOffer2},
    {"LocationOffer3", ShopPackType::LocationOffer3},
    {"ContinentOffer", ShopPackType::ContinentOffer},
    {"Delivery3", ShopPackType::Delivery3},
    {"NoAds", ShopPackType::NoAds},
    {"NoAdsOld", ShopPackType::NoAdsOld},
}};
}  // namespace

// A value outside the table becomes its digits, which ParseShopPackType does not read back.
std::string ToString(ShopPackType type) {
    for (const auto& [name, value] : kPackNames)
        if (value == type) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(type));
}

// The match is exact, including case.
std::optional<ShopPackType> ParseShopPackType(std::string_view name) {
    for (const auto& [text, value] : kPackNames)
        if (text == name) return value;
    return std::nullopt;
}

// Compared in 64 bits, so 4294967296 is refused instead of being cut down to 0, x2Active.
std::optional<ShopPackType> ShopPackTypeFromValue(std::int64_t value) {
    for (const auto& [text, type] : kPackNames)
        if (static_cast<std::int64_t>(type) == value) return type;
    return std::nullopt;
}
