#pragma once
// The shop's save record: every shop pack's state, the stored chests, and the store
// transactions whose purchases were given, so that a purchase handed over again after a
// kill is not given twice, and the count of chests ever opened (which names each opening in
// the journal of grants).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Data.h"
#include "shop/PackData.h"

class ShopData final : public Data {
public:
    struct CheastsAmount {
        int id = 0;
        int amount = 0;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(CheastsAmount, id, amount)
    };

    // Kept in the record; nothing reads them.
    bool x2_active_flag = false;
    bool x2_passive_flag = false;
    std::vector<CheastsAmount> cheasts;
    std::vector<PackData> packs;
    std::vector<std::string> given_purchases;
    int cheasts_opened = 0;

    ShopData() { SetDefault(); }
    // The nine packs a new player starts with: the doublers and no-ads on offer, the rest not.
    Data& SetDefault() override;

    PackData* GetPack(ShopPackType type);
    const PackData* GetPack(ShopPackType type) const;
    bool WasGiven(const std::string& transactionId) const;

    DATA_RECORD(ShopData, "ShopData", x2_active_flag, x2_passive_flag, cheasts, packs, given_purchases, cheasts_opened)
};
REGISTER_DATA_RECORD(ShopData);
