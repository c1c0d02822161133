#pragma once
// The kinds of passive boost a placed super manager gives.
#include <cstdint>

enum class PassiveBoostType : std::int32_t {
    BarrierCoast = 0,
    SpeedMoveInShaft = 1,
    SpeedMoveInLift = 2,
    ReducedCoastShaft = 3,
    ReducedCostUpgradeShaft = 4,
    IncreaseProductivityCurrentShaft = 5,
    IncreasePassiveProductivityMine = 6,
    SpeedWorkCurrentShaft = 7,
    IncreaseProductivityAllShaftsInMinesAtIsland = 8,
    TeleportFromShaftToTrade = 9,
    SpeedWorkLift = 10,
    TeleportFromLiftToTrade = 11,
};
