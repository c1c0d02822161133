#pragma once
// The shop packs; stored and configured by these numbers, so the values are fixed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class ShopPackType : std::int32_t {
    x2Active = 0,
    x2Passive = 1,
    x2All = 2,
    Delivery1 = 3,
    Delivery2 = 4,
    SuperOffer1 = 5,
    LocationOffer2 = 6,
    LocationOffer3 = 7,
    ContinentOffer = 8,
    Delivery3 = 9,
    NoAds = 10,
    NoAdsOld = 11,
};

std::string ToString(ShopPackType type);
std::optional<ShopPackType> ParseShopPackType(std::string_view name);
std::optional<ShopPackType> ShopPackTypeFromValue(std::int64_t value);
