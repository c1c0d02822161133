/*
 * Turns a gem type into its member name, which GemsIconLoader appends to its folder path to form a
 * sprite name.
 */
#include "world/Currency/ContinentCurrencyType.h"

std::string ToString(ContinentCurrencyType type) {
    switch (type) {
        case ContinentCurrencyType::BlueGems: return "BlueGems";
        case ContinentCurrencyType::PurpleGems: return "PurpleGems";
        case ContinentCurrencyType::YellowGems: return "YellowGems";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}
