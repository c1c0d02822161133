/*
 * Builds a new player's shop record and answers lookups in it by linear scan. The constructor runs
 * SetDefault, so a fresh record already has its pack rows before any load.
 */
#include "shop/ShopData.h"

#include <algorithm>

Data& ShopData::SetDefault() {
    x2_active_flag = false;
    x2_passive_flag = false;
    cheasts.clear();
    given_purchases.clear();
    cheasts_opened = 0;
    const auto pack = [](ShopPackType type, bool enable, int peeks = 0) {
        PackData data;
        data.type = type;
        data.enable = enable;
        data.peeks_left = peeks;
        return data;
    };
    // The last two arguments are enable and peeks_left: each delivery starts off offer with 30
    // collections left.
    packs = {pack(ShopPackType::x2Active, true),       pack(ShopPackType::x2Passive, true),      pack(ShopPackType::x2All, true),
             pack(ShopPackType::Delivery1, false, 30), pack(ShopPackType::Delivery2, false, 30), pack(ShopPackType::SuperOffer1, false),
             pack(ShopPackType::LocationOffer2, false), pack(ShopPackType::LocationOffer3, false), pack(ShopPackType::NoAds, true)};
    return *this;
}

PackData* ShopData::GetPack(ShopPackType type) {
    auto it = std::find_if(packs.begin(), packs.end(), [type](const PackData& p) { return p.type == type; });
    // Points into packs, so it must not be kept across a change of that vector; null when no row
    // has this type.
    return it == packs.end() ? nullptr : &*it;
}

const PackData* ShopData::GetPack(ShopPackType type) const { return const_cast<ShopData*>(this)->GetPack(type); }

bool ShopData::WasGiven(const std::string& transactionId) const {
    return std::find(given_purchases.begin(), given_purchases.end(), transactionId) != given_purchases.end();
}
