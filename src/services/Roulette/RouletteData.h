#pragma once
// A weighted roulette table: each item's weight is its own chance times the chance of its
// colour; a draw walks the items and takes the first at which the drawn number is used up.
#include <functional>
#include <string>
#include <vector>

#include "world/Rewards/RewardRef.h"

namespace Slot::Roulette {

enum class ColorRoulette { Gray = 0, Blue = 1, Fiolent = 2, Yellow = 3 };

struct RouletteItemStruct {
    RewardRef RewardType;
    float Chance = 0;
    std::string icon;
    int id = 0;
    ColorRoulette colorRoulette = ColorRoulette::Gray;
};

struct RouletteColor {
    float Chance = 0;
    ColorRoulette colorRoulette = ColorRoulette::Gray;
};

class RouletteData {
public:
    std::vector<RouletteItemStruct> rouletteItems;
    std::vector<RouletteColor> rouletteColorsStruct;

    const std::vector<RouletteItemStruct>& RouletteItems() const { return rouletteItems; }
    // The chance of the first entry of that colour; 0 when there is none.
    float GetChangeByColor(ColorRoulette color) const;
    // The drawn item's index, -1 when no item is reached.
    int GenerationIndexOf() const;
    // `uniform(total)`: a number in [0, total]; tests fix it.
    int GenerationIndexOf(const std::function<double(double)>& uniform) const;
};

}  // namespace Slot::Roulette
