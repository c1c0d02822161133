#pragma once
// A manager's ability on a line: an effect that runs out with its timer.
#include "core/Timer/RefTimer.h"
#include "production/Effects/ProductionEffect.h"

class ProductionEffectTemp final : public ProductionEffect {
public:
    ProductionEffectTemp(EffectSource source, ProdParamType type, EffectInfluence influence, double value)
        : ProductionEffect(source, type, influence, value) {}
    ProductionEffectTemp(EffectSource source, ProdParamType type, EffectInfluence influence, double value, RefTimer timer_)
        : ProductionEffect(source, type, influence, value), timer(timer_) {}

    bool IsCompleted() const { return timer.IsCompleted(); }

    RefTimer timer;
};
