#pragma once
// The parameter a level-table value or a production effect applies to. Its member names are
// also the keys under which equipment and super-manager bonuses are asked for.
#include <cstdint>
#include <string>

enum class ProdParamType : std::int32_t {
    MoveTime = 0,
    RssPerSec = 1,
    CargoAmount = 2,
    WorkersCount = 3,
    UpgradeCost = 4,
    PiggyBank = 5,
    TeleportToTrade = 6,
    InstantCash = 7,
    SpeedWorkAndMove = 8,
    MaxWorkersAndSpeedWork = 9,
};

inline constexpr int kProdParamTypeCount = 10;

// Member name; a value that is not a member prints as its number.
std::string ToString(ProdParamType type);
