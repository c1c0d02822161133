#pragma once
// Every kind of active effect a super manager can have. The key is the text the super
// managers table, the effect value table and the creators name a kind by; the parameter
// names are what the kind answers bonuses for. A line kind counts only on its manager's
// line; a mass kind is asked on every line and decides itself which lines it reaches.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class EffectType {
    ActiveCooldownDoctor,
    BarrierCoastDolfVanDerGan,
    BarrierCoastClownNimble,
    BarrierCoastJack,
    BarrierCoastElementalGreen,
    BlockerOpenTimeDoctor,
    DurationAbilityBlue,
    DurationAbilityFreeman,
    DurationAbilityGreen,
    DurationAbilityPirate,
    DurationAbilityRed,
    ReducedCostUpgradeDwayne,
    ReducedCostUpgradeEliasPenny,
    ReducedCostUpgradeMissHarris,
    ReducedCostUpgradeRoberta,
    ReducedCostUpgradeShaftBlue,
    ReducedCostUpgradeShaftDragon,
    ReducedCostUpgradeShaftGreen,
    ReducedCostUpgradeShaftPirate,
    ReducedCostUpgradeShaftRed,
    SpeedElevatorPirate,
    SpeedMoveDolfVanDerGan,
    SpeedMoveJack,
    SpeedMoveMrCooper,
    SpeedWorkAndMaxWorkersJack,
    SpeedWorkAndMove,
    SpeedWorkAndMoveClownNimble,
    SpeedWorkAndMoveDwayne,
    SpeedWorkAndMoveFreeman,
    SpeedWorkAndMoveMissHarris,
    SpeedWorkAndMoveRoberta,
    SpeedWorkMrCooper,
    UpgradeCost,
    WorkersCountDragon,
    WorkersCountElementalBlue,
    TeleporLiftResourcesToTrader,
    TeleportToTradeClownNimble,
    TeleportToTradeDolfVanDerGan,
    TeleportToTradeEliasPenny,
    PiggyBank,
    CargoAmountEliasPenny,
    CargoAmountMineDragon,
    EmergenceMoleParty,
    IncreaseProductivityAllShaftsInMinesAtIslandClownNimble,
    IncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan,
    InstantCash,
    MiningSpeedCapacityMinersAround,
    SpeedWorkAndMoveElementalBlue,
    SpeedWorkAndMoveElementalGreen,
    SpeedWorkAndMoveElementalRed,
    SpeedWorkAndMoveForTradeAndLiftAndDeepestMine,
};

inline constexpr std::size_t kEffectTypeCount = 51;

struct EffectTypeInfo {
    EffectType Type;
    std::string Key;
    bool IsMass = false;
    // One to three names, in the order the kind answers them.
    std::vector<std::string> Parameters;
};

// All kinds, in the order of the enum.
const std::array<EffectTypeInfo, kEffectTypeCount>& AllEffectTypes();
const EffectTypeInfo& GetEffectTypeInfo(EffectType type);
const std::string& EffectTypeKey(EffectType type);
// Keys compare exactly; nothing for a key no kind has.
const EffectTypeInfo* FindEffectType(std::string_view key);
