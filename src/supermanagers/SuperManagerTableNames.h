/*
 * Lists the accepted spelling and the enum value of each name a table cell may hold, as
 * specializations of the CSV reader's EnumNames template. A source that reads one of these enums
 * from a table has to include this header first, because C++ requires a specialization to be
 * declared before its first use.
 */
#pragma once
// Tables name rarities, production parameters and passive-boost kinds by their member names,
// letter for letter: the rarity Rarу ends in the Cyrillic у, and "Rary" with a Latin y is no
// member.
#include <string_view>
#include <utility>

#include "data/ParseValue.h"
#include "production/Managers/ManagerEnums.h"
#include "production/ProdParamType.h"
#include "production/Interfaces/PassiveBoostType.h"
#include "world/Currency/ContinentCurrencyType.h"

template <>
struct CSVParser::EnumNames<ManagerRarity> {
    // The Cyrillic letter is written as an escape so that it cannot be mistaken for a Latin y in
    // an editor. In UTF-8 it takes two bytes, making the name five bytes long. The value is given
    // by its number, 1, the second place in the rarity order.
    static constexpr std::pair<std::string_view, ManagerRarity> items[] = {
        {"Common", ManagerRarity::Common}, {"Rar\u0443", static_cast<ManagerRarity>(1)}, {"Zedo", ManagerRarity::Zedo}, {"Legendary", ManagerRarity::Legendary}};
};

template <>
struct CSVParser::EnumNames<ProdParamType> {
    static constexpr std::pair<std::string_view, ProdParamType> items[] = {
        {"MoveTime", ProdParamType::MoveTime},
        {"RssPerSec", ProdParamType::RssPerSec},
        {"CargoAmount", ProdParamType::CargoAmount},
        {"WorkersCount", ProdParamType::WorkersCount},
        {"UpgradeCost", ProdParamType::UpgradeCost},
        {"PiggyBank", ProdParamType::PiggyBank},
        {"TeleportToTrade", ProdParamType::TeleportToTrade},
        {"InstantCash", ProdParamType::InstantCash},
        {"SpeedWorkAndMove", ProdParamType::SpeedWorkAndMove},
        {"MaxWorkersAndSpeedWork", ProdParamType::MaxWorkersAndSpeedWork},
    };
};

// The spellings are data: "ReducedCoastShaft" and "ReducedCostUpgradeShaft" differ in "Coast" and
// "Cost", and tidying either string would stop matching tables that use it.
template <>
struct CSVParser::EnumNames<PassiveBoostType> {
    static constexpr std::pair<std::string_view, PassiveBoostType> items[] = {
        {"BarrierCoast", PassiveBoostType::BarrierCoast},
        {"SpeedMoveInShaft", PassiveBoostType::SpeedMoveInShaft},
        {"SpeedMoveInLift", PassiveBoostType::SpeedMoveInLift},
        {"ReducedCoastShaft", PassiveBoostType::ReducedCoastShaft},
        {"ReducedCostUpgradeShaft", PassiveBoostType::ReducedCostUpgradeShaft},
        {"IncreaseProductivityCurrentShaft", PassiveBoostType::IncreaseProductivityCurrentShaft},
        {"IncreasePassiveProductivityMine", PassiveBoostType::IncreasePassiveProductivityMine},
        {"SpeedWorkCurrentShaft", PassiveBoostType::SpeedWorkCurrentShaft},
        {"IncreaseProductivityAllShaftsInMinesAtIsland", PassiveBoostType::IncreaseProductivityAllShaftsInMinesAtIsland},
        {"TeleportFromShaftToTrade", PassiveBoostType::TeleportFromShaftToTrade},
        {"SpeedWorkLift", PassiveBoostType::SpeedWorkLift},
        {"TeleportFromLiftToTrade", PassiveBoostType::TeleportFromLiftToTrade},
    };
};

// Names for the currency type columns of the price tables.
template <>
struct CSVParser::EnumNames<ContinentCurrencyType> {
    static constexpr std::pair<std::string_view, ContinentCurrencyType> items[] = {
        {"BlueGems", ContinentCurrencyType::BlueGems}, {"PurpleGems", ContinentCurrencyType::PurpleGems}, {"YellowGems", ContinentCurrencyType::YellowGems}};
};
