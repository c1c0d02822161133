/*
 * Derives an effect's logic from its type at construction and defines which effects are neutral.
 */
#include "production/Effects/ProductionEffect.h"

#include "production/Effects/EffectUtils.h"

ProductionEffect::ProductionEffect(EffectSource source_, ProdParamType type_, EffectInfluence influence_, double value_)
    : source(source_), type(type_), influence(influence_), logic(EffectUtils::GetEffectLogic(type_)), value(value_) {}

bool ProductionEffect::IsEmptyEffect() const {
    // The comparison is exact, so a computed 0.9999 still counts as a change.
    return (influence == EffectInfluence::Big && value == 1.0) || (influence == EffectInfluence::Small && value == 0.0);
}

ProductionEffect ProductionEffect::EmptyEffect(EffectSource source, ProdParamType type) {
    // An out-of-range type throws here too, through the constructor.
    return ProductionEffect(source, type, EffectInfluence::Small, 0.0);
}
