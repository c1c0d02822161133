/*
 * Keeps one handler per production type and passes each effect to the one that matches. Initing
 * empties the map, so handlers must be set after it. The map holds plain pointers and owns
 * nothing: a handler must outlive its use here.
 */
#include "production/Managers/EffectHandlersCollector.h"

#include "core/Hollin/Beans.h"

MasterFSM::OperationStatus EffectHandlersCollector::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus EffectHandlersCollector::Initing() {
    m_Handlers.clear();
    return MasterFSM::kDone;
}


void EffectHandlersCollector::SetHandler(IEffectHandler* handler) {
    if (handler) m_Handlers[handler->ProductionType()] = handler;
}

void EffectHandlersCollector::AddEffect(const ProductionEffect& effect, const LineKey& line, const LocationKey& location) {
    if (auto it = m_Handlers.find(effect.type); it != m_Handlers.end()) it->second->AddEffect(effect, line, location);
}

void EffectHandlersCollector::RemovedEffect(ProdParamType type, const LineKey& line, const LocationKey& location) {
    if (auto it = m_Handlers.find(type); it != m_Handlers.end()) it->second->RemovedEffect(type, line, location);
}

void EffectHandlersCollector::CompleteCycleOfWorker(Worker& worker, const LineKey& line, const LocationKey& location) {
    // Goes to every handler, as a finished cycle carries no effect type to choose by.
    for (auto& [type, handler] : m_Handlers) handler->CompleteCycleOfWorker(worker, line, location);
}
