/*
 * Keeps the effects in a flat list that SetEffect updates by source, and folds them into one
 * multiplier on each request.
 */
#include "production/Effects/EffectsGroup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void EffectsGroup::SetEffect(const ProductionEffect& effect) {
    ProductionEffect* match = nullptr;
    for (auto& existing : effects)
        if (existing.source == effect.source) match = &existing;
    if (match) {
        // Type, influence and logic stay those of the stored effect, even if the new one differs.
        match->value = effect.value;
        return;
    }
    effects.push_back(effect);
}

void EffectsGroup::RemoveAllEffectsOfSource(EffectSource source) {
    std::erase_if(effects, [source](const ProductionEffect& e) { return e.source == source; });
}

double EffectsGroup::GetEffectsMul() const {
    if (effects.empty()) return 1.0;
    double sum = 0.0;
    double product = 1.0;
    for (const auto& effect : effects) {
        switch (effect.influence) {
            case EffectInfluence::Small: sum += effect.value; break;
            case EffectInfluence::Big: product *= effect.value; break;
            default:
                throw std::out_of_range("EffectsGroup >> unknown effect influence " +
                                        std::to_string(static_cast<int>(effect.influence)));
        }
    }
    // Small 2 and 3 with Big 4 give 4 x 5 = 20 for Increase and 1 - 20 / 100 = 0.8 for Decrease.
    // With Big effects alone the sum of 0 becomes 1, which keeps the product.
    const double m = std::max(1.0, sum);
    return effects.front().logic == EffectLogic::Increase ? product * m : 1.0 - product * m / 100.0;
}
