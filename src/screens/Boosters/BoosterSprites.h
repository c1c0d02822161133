#pragma once
// Pictures the booster screens pick at run time.
#include <string>

class BoosterSprites {
public:
    // The coin of the current location, which instant cash pays in.
    static std::string InstantCashCurrency();
};
