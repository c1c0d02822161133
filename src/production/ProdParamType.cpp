/*
 * Turns a parameter into its member name, with the enum value as index, so kNames must keep the
 * enum's order.
 */
#include "production/ProdParamType.h"

#include <array>
#include <string_view>

std::string ToString(ProdParamType type) {
    static constexpr std::array<std::string_view, kProdParamTypeCount> kNames{
        "MoveTime",  "RssPerSec",       "CargoAmount", "WorkersCount",     "UpgradeCost",
        "PiggyBank", "TeleportToTrade", "InstantCash", "SpeedWorkAndMove", "MaxWorkersAndSpeedWork"};
    auto v = static_cast<std::int32_t>(type);
    // Checked before indexing: 10 gives "10" and -1 gives "-1".
    if (v >= 0 && v < kProdParamTypeCount) return std::string(kNames[static_cast<std::size_t>(v)]);
    return std::to_string(v);
}
