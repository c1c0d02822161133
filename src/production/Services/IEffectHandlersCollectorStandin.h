#pragma once
// Stands in for the managers' effect handlers collector until managers land: no handler is
// registered, so nothing reacts.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IEffectHandlersCollector.h"

class IEffectHandlersCollectorStandin final : public IEffectHandlersCollector {
public:
    void AddEffect(const ProductionEffect&, const LineKey&, const LocationKey&) override {}
    void RemovedEffect(ProdParamType, const LineKey&, const LocationKey&) override {}
    void CompleteCycleOfWorker(Worker&, const LineKey&, const LocationKey&) override {}
};

HOLLIN_CLASS(IEffectHandlersCollectorStandin, .Controller().Implements<IEffectHandlersCollector>());
