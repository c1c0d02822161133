#pragma once
// The sections of the shop window that can be scrolled to; the value is also the index of
// the section's button pair in the window's scroll module.
#include <cstdint>

enum class ShopTabs : std::int32_t {
    Offers = 0,
    Dollars = 1,
    Boosts = 2,
    Instances = 3,
    Cheasts = 4,
    Researches = 5,
    NoAds = 6,
    BattlePassOffer = 7,
    DailyBonus = 8,
    Gems = 9,
    Fragments = 10,
    Tickets = 11,
};
