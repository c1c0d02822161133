/*
 * Converts IAppType values to names and back through one table in which a name's position is its
 * numeric value.
 */
#include "world/Rewards/IAppType.h"

#include <array>

namespace {
// Order matters: "NoAds" at position 1 is the name of value 1, so inserting in the middle shifts
// all later names. Too few strings for the stated size would still compile, leaving empty names at
// the end.
constexpr std::array<std::string_view, 57> kNames{{
    "None",
    "NoAds",
    "HardCurrencyPack0",
    "HardCurrencyPack1",
    "HardCurrencyPack2",
    "HardCurrencyPack3",
    "HardCurrencyPack4",
    "HardCurrencyPack5",
    "ActiveX2Forefer",
    "PassiveX2Forefer",
    "AllX2Forefer",
    "EveryDayDelivery0",
    "EveryDayDelivery1",
    "MegaInap0",
    "MegaInap1",
    "LocationInap2",
    "LocationInap3",
    "Pass",
    "DayVIPDelivery",
    "OfferGems1",
    "OfferGems2",
    "OfferGems3",
    "treasure_1",
    "treasure_2",
    "treasure_3",
    "treasure_4",
    "treasure_5",
    "BoosterPass",
    "BoosterPassPack",
    "WeekendPass",
    "lostislandoffer_s",
    "lostislandoffer_m",
    "lostislandoffer_b",
    "lostislandoffer_max",
    "lostislandoffer_last",
    "lostislandoffer_second",
    "lostislandoffer_first",
    "no_ads_basic",
    "start_pack_ticket",
    "small_pack_ticket",
    "medium_pack_ticket",
    "big_pack_ticket",
    "strong_pack_ticket",
    "super_pack_ticket",
    "OfferCraftsmanRare",
    "OfferCraftsmanZedo",
    "OfferCraftsmanLegendary",
    "FirstSmallTokensOffer",
    "NextSmallTokensOffer",
    "FirstBigTokensOffer",
    "NextBigTokensOffer",
    "DragonOffer",
    "SetElementals",
    "RuberOffer",
    "ViridisOffer",
    "CaeruleusOffer",
    "SkinOffer",
}};
}  // namespace

std::string ToString(IAppType type) {
    // A negative value becomes a huge index here, so it fails the range check and is written as
    // its number, such as "-1".
    auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? std::string(kNames[index]) : std::to_string(static_cast<std::int32_t>(type));
}

std::optional<IAppType> ParseIAppType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<IAppType>(i);
    // Matching is exact, and the numbers ToString writes for unnamed values are not read back.
    return std::nullopt;
}
