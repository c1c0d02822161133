#pragma once
// Hands the effects reaching a line, and every finished worker cycle, to the handler of
// their kind.
#include "production/Effects/ProductionEffect.h"
#include "production/LocationKeys.h"

class Worker;

class IEffectHandlersCollector {
public:
    virtual ~IEffectHandlersCollector() = default;
    virtual void AddEffect(const ProductionEffect& effect, const LineKey& line, const LocationKey& location) = 0;
    virtual void RemovedEffect(ProdParamType type, const LineKey& line, const LocationKey& location) = 0;
    virtual void CompleteCycleOfWorker(Worker& worker, const LineKey& line, const LocationKey& location) = 0;
};
