#pragma once
// Acts on the effects of one kind as they reach or leave a line, and on every finished worker
// cycle.
#include "production/Effects/ProductionEffect.h"
#include "production/LocationKeys.h"

class Worker;

class IEffectHandler {
public:
    virtual ~IEffectHandler() = default;
    virtual ProdParamType ProductionType() const = 0;
    virtual void AddEffect(const ProductionEffect& effect, const LineKey& line, const LocationKey& location) = 0;
    virtual void RemovedEffect(ProdParamType type, const LineKey& line, const LocationKey& location) = 0;
    virtual void CompleteCycleOfWorker(Worker& worker, const LineKey& line, const LocationKey& location) = 0;
};
