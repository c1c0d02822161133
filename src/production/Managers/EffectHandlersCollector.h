#pragma once
// The dispatch point between the lines and the effect handlers: the lines report every effect
// added or removed and every finished worker cycle, and the handler of the effect's kind
// acts on it. Kinds without a handler pass silently.
#include <map>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "production/Managers/IEffectHandler.h"
#include "production/Interfaces/IEffectHandlersCollector.h"

class EffectHandlersCollector final : public SoloController<EffectHandlersCollector>,
                                      public MasterFSM::IControlEntity,
                                      public IEffectHandlersCollector {
public:
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    void AddEffect(const ProductionEffect& effect, const LineKey& line, const LocationKey& location) override;
    void RemovedEffect(ProdParamType type, const LineKey& line, const LocationKey& location) override;
    void CompleteCycleOfWorker(Worker& worker, const LineKey& line, const LocationKey& location) override;
    // Null or the handler itself: a later one of the same kind takes the place of the earlier.
    void SetHandler(IEffectHandler* handler);

private:
    std::map<ProdParamType, IEffectHandler*> m_Handlers;
};

HOLLIN_CLASS(EffectHandlersCollector, .MonoController().Implements<MasterFSM::IControlEntity, IEffectHandlersCollector>().Stage("GameScenePhase2", 1900));
