#pragma once
// The state of one shop pack in the shop's save record.
#include <optional>

#include <nlohmann/json.hpp>

#include "core/Timer/RefTimer.h"
#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"
#include "world/Rewards/ShopPackType.h"

struct PackData {
    ShopPackType type = ShopPackType::x2Active;
    // How often the pack was granted as a purchase.
    int buy_count = 0;
    // On offer: its card shows in the shop, it may be the best offer.
    bool enable = false;
    // The pack's current period.
    std::optional<RefTimer> enabled_time;
    // The last daily collection of a delivery (also set when a delivery is bought).
    std::optional<SerializedDateTime> last_pick_date;
    std::optional<SerializedDateTime> last_buy_date;
    // Daily collections left of a delivery.
    int peeks_left = 0;
    // A delivery was bought: its card shows the collect state.
    bool peek_state = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PackData, type, buy_count, enable, enabled_time, last_pick_date, last_buy_date, peeks_left, peek_state)
