/*
 * Draws a roulette item by weight; the overload without arguments only supplies the random number,
 * and the other one does the walk.
 */
#include "services/Roulette/RouletteData.h"

#include <random>

namespace Slot::Roulette {

float RouletteData::GetChangeByColor(ColorRoulette color) const {
    for (const RouletteColor& entry : rouletteColorsStruct)
        if (entry.colorRoulette == color) return entry.Chance;
    return 0;
}

int RouletteData::GenerationIndexOf() const {
    static std::mt19937_64 generator{std::random_device{}()};
    return GenerationIndexOf([](double total) { return std::uniform_real_distribution<double>(0.0, total)(generator); });
}

int RouletteData::GenerationIndexOf(const std::function<double(double)>& uniform) const {
    double total = 0;
    for (const auto& item : rouletteItems) total += static_cast<double>(item.Chance) * GetChangeByColor(item.colorRoulette);
    // With weights 1 and 3 the total is 4: a draw of 2.5 falls to 1.5 at the first item and to
    // -1.5 at the second, giving index 1.
    double r = uniform(total);
    for (std::size_t i = 0; i < rouletteItems.size(); ++i) {
        r -= static_cast<double>(rouletteItems[i].Chance) * GetChangeByColor(rouletteItems[i].colorRoulette);
        if (r <= 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Slot::Roulette
