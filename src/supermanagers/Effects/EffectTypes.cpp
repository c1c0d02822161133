/*
 * Holds the fixed table that describes each effect kind and serves it by enum value or by key. The
 * rows are built once, on first use, and checked to sit at the position of their enum value, which
 * is what lets GetEffectTypeInfo index straight into the array. FindEffectType goes the other way
 * and scans for the text. The functions hand out references or pointers into this one table, so
 * callers neither copy nor free a row.
 */
#include "supermanagers/Effects/EffectTypes.h"

#include <stdexcept>

namespace {

using T = EffectType;
// These two give the third column a readable word; the value lands in IsMass.
constexpr bool Line = false;
constexpr bool Mass = true;

// A new kind needs its enum value, its row at the same position and a higher kEffectTypeCount. One
// row too many doesn't compile. One too few does: the last element is then value-initialised with
// Type 0, which the check in Table() catches, since 0 is not 50. Parameter order differs between
// rows: SpeedWorkAndMove lists RssPerSec first, SpeedWorkAndMoveForTradeAndLiftAndDeepestMine
// lists MoveTime first, so a position in the list means something only within its own kind.
std::array<EffectTypeInfo, kEffectTypeCount> Build() {
    return {{
        {T::ActiveCooldownDoctor, "ActiveCooldownDoctor", Line, {"SpeedCooldown"}},
        {T::BarrierCoastDolfVanDerGan, "BarrierCoastDolfVanDerGan", Mass, {"BarrierCoast"}},
        {T::BarrierCoastClownNimble, "BarrierCoastClownNimble", Mass, {"BarrierCoast"}},
        {T::BarrierCoastJack, "BarrierCoastJack", Mass, {"BarrierCoast"}},
        {T::BarrierCoastElementalGreen, "BarrierCoastElementalGreen", Mass, {"BarrierCoast"}},
        {T::BlockerOpenTimeDoctor, "BlockerOpenTimeDoctor", Mass, {"BarrierTime"}},
        {T::DurationAbilityBlue, "DurationAbilityBlue", Line, {"ActiveAbilityTime"}},
        {T::DurationAbilityFreeman, "DurationAbilityFreeman", Line, {"ActiveAbilityTime"}},
        {T::DurationAbilityGreen, "DurationAbilityGreen", Line, {"ActiveAbilityTime"}},
        {T::DurationAbilityPirate, "DurationAbilityPirate", Line, {"ActiveAbilityTime"}},
        {T::DurationAbilityRed, "DurationAbilityRed", Line, {"ActiveAbilityTime"}},
        {T::ReducedCostUpgradeDwayne, "ReducedCostUpgradeDwayne", Line, {"UpgradeCost"}},
        {T::ReducedCostUpgradeEliasPenny, "ReducedCostUpgradeEliasPenny", Line, {"UpgradeCost"}},
        {T::ReducedCostUpgradeMissHarris, "ReducedCostUpgradeMissHarris", Line, {"UpgradeCost"}},
        {T::ReducedCostUpgradeRoberta, "ReducedCostUpgradeRoberta", Line, {"UpgradeCost"}},
        {T::ReducedCostUpgradeShaftBlue, "ReducedCostUpgradeShaftBlue", Line, {"UpgradeCost"}},
        {T::ReducedCostUpgradeShaftDragon, "ReducedCostUpgradeShaftDragon", Line, {"UpgradeCost"}},
        {T::ReducedCostUpgradeShaftGreen, "ReducedCostUpgradeShaftGreen", Line, {"UpgradeCost"}},
        {T::ReducedCostUpgradeShaftPirate, "ReducedCostUpgradeShaftPirate", Line, {"UpgradeCost"}},
        {T::ReducedCostUpgradeShaftRed, "ReducedCostUpgradeShaftRed", Line, {"UpgradeCost"}},
        {T::SpeedElevatorPirate, "SpeedElevatorPirate", Line, {"MoveTime"}},
        {T::SpeedMoveDolfVanDerGan, "SpeedMoveDolfVanDerGan", Line, {"MoveTime"}},
        {T::SpeedMoveJack, "SpeedMoveJack", Line, {"MoveTime"}},
        {T::SpeedMoveMrCooper, "SpeedMoveMrCooper", Line, {"MoveTime"}},
        {T::SpeedWorkAndMaxWorkersJack, "SpeedWorkAndMaxWorkersJack", Line, {"RssPerSec", "MaxWorkersAndSpeedWork", "WorkersCount"}},
        {T::SpeedWorkAndMove, "SpeedWorkAndMove", Line, {"RssPerSec", "MoveTime"}},
        {T::SpeedWorkAndMoveClownNimble, "SpeedWorkAndMoveClownNimble", Line, {"RssPerSec", "MoveTime"}},
        {T::SpeedWorkAndMoveDwayne, "SpeedWorkAndMoveDwayne", Line, {"RssPerSec", "MoveTime"}},
        {T::SpeedWorkAndMoveFreeman, "SpeedWorkAndMoveFreeman", Line, {"RssPerSec", "MoveTime"}},
        {T::SpeedWorkAndMoveMissHarris, "SpeedWorkAndMoveMissHarris", Line, {"RssPerSec", "MoveTime"}},
        {T::SpeedWorkAndMoveRoberta, "SpeedWorkAndMoveRoberta", Line, {"RssPerSec", "MoveTime"}},
        {T::SpeedWorkMrCooper, "SpeedWorkMrCooper", Line, {"RssPerSec"}},
        {T::UpgradeCost, "UpgradeCost", Line, {"UpgradeCost"}},
        {T::WorkersCountDragon, "WorkersCountDragon", Line, {"WorkersCount"}},
        {T::WorkersCountElementalBlue, "WorkersCountElementalBlue", Line, {"WorkersCount"}},
        {T::TeleporLiftResourcesToTrader, "TeleporLiftResourcesToTrader", Mass, {"TeleporLiftResourcesToTrader"}},
        {T::TeleportToTradeClownNimble, "TeleportToTradeClownNimble", Line, {"TeleportToTradeClownNimble"}},
        {T::TeleportToTradeDolfVanDerGan, "TeleportToTradeDolfVanDerGan", Line, {"TeleportToTradeDolfVanDerGan"}},
        {T::TeleportToTradeEliasPenny, "TeleportToTradeEliasPenny", Line, {"TeleportToTradeEliasPenny"}},
        {T::PiggyBank, "PiggyBank", Line, {"PiggyBank"}},
        {T::CargoAmountEliasPenny, "CargoAmountEliasPenny", Line, {"CargoAmount", "RssPerSec"}},
        {T::CargoAmountMineDragon, "CargoAmountMineDragon", Line, {"CargoAmount", "RssPerSec"}},
        {T::EmergenceMoleParty, "EmergenceMoleParty", Line, {"EmergenceMoleParty"}},
        {T::IncreaseProductivityAllShaftsInMinesAtIslandClownNimble, "IncreaseProductivityAllShaftsInMinesAtIslandClownNimble", Line,
         {"IncreaseProductivityAllShaftsInMinesAtIslandClownNimble"}},
        {T::IncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan, "IncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan", Line,
         {"IncreaseProductivityAllShaftsInMinesAtIslandDolfVanDerGan"}},
        {T::InstantCash, "InstantCash", Line, {"InstantCash"}},
        {T::MiningSpeedCapacityMinersAround, "MiningSpeedCapacityMinersAround", Mass, {"RssPerSec", "CargoAmount"}},
        {T::SpeedWorkAndMoveElementalBlue, "SpeedWorkAndMoveElementalBlue", Line, {"RssPerSec", "MoveTime"}},
        {T::SpeedWorkAndMoveElementalGreen, "SpeedWorkAndMoveElementalGreen", Line, {"RssPerSec", "MoveTime"}},
        {T::SpeedWorkAndMoveElementalRed, "SpeedWorkAndMoveElementalRed", Line, {"RssPerSec", "MoveTime"}},
        {T::SpeedWorkAndMoveForTradeAndLiftAndDeepestMine, "SpeedWorkAndMoveForTradeAndLiftAndDeepestMine", Mass, {"MoveTime", "RssPerSec"}},
    }};
}

// A function-local static is initialised on the first call, and the language makes that
// thread-safe. Code running during static initialisation of another source file can therefore ask
// for a key without depending on the order in which files are initialised.
const std::array<EffectTypeInfo, kEffectTypeCount>& Table() {
    // If the check throws, the static stays uninitialised, so the next call builds and checks
    // again rather than serving a misordered table.
    static const std::array<EffectTypeInfo, kEffectTypeCount> table = [] {
        auto built = Build();
        // The enum and the rows must stay in step: the enum value is the row's position.
        for (std::size_t i = 0; i < built.size(); ++i)
            if (static_cast<std::size_t>(built[i].Type) != i) throw std::logic_error("EffectTypes >> row " + built[i].Key + " out of order");
        return built;
    }();
    return table;
}

}  // namespace

const std::array<EffectTypeInfo, kEffectTypeCount>& AllEffectTypes() { return Table(); }

// The reference stays valid until the statics are destroyed at program exit, which is why
// EffectBase can keep a plain pointer to its row.
const EffectTypeInfo& GetEffectTypeInfo(EffectType type) {
    const auto index = static_cast<std::size_t>(type);
    // The cast to an unsigned type lets one comparison cover both ends: a value of -1 becomes a
    // huge index and throws, just as 51 does, while 50, the last row, passes.
    if (index >= kEffectTypeCount) throw std::out_of_range("EffectType " + std::to_string(index));
    // Relies on the order checked in Table(): PiggyBank has enum value 39, so its row is element
    // 39.
    return Table()[index];
}

// Throws std::out_of_range for a value outside the enum, as GetEffectTypeInfo does.
const std::string& EffectTypeKey(EffectType type) { return GetEffectTypeInfo(type).Key; }

// A linear scan over the 51 rows. The match is case-sensitive, so "piggybank" finds nothing.
// Unlike the lookup by enum value, an unknown key is an ordinary result here and gives null, which
// the caller has to check.
const EffectTypeInfo* FindEffectType(std::string_view key) {
    for (const EffectTypeInfo& info : Table())
        if (info.Key == key) return &info;
    return nullptr;
}
