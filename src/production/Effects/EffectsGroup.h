#pragma once
// The effects on one parameter of a line, combined into one multiplier.
#include <vector>

#include "production/Effects/ProductionEffect.h"

class EffectsGroup {
public:
    // An effect of a source already present updates that effect's value (the last such one)
    // instead of being added.
    void SetEffect(const ProductionEffect& effect);
    void RemoveAllEffectsOfSource(EffectSource source);
    void ClearAllEffects() { effects.clear(); }
    // 1 when empty. Small values are summed (at least 1), Big values multiplied; the first
    // effect's logic decides: Increase gives product x sum, Decrease 1 - product x sum / 100.
    double GetEffectsMul() const;

    std::vector<ProductionEffect> effects;
};
