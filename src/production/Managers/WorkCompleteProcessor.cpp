/*
 * Reports a worker's finished cycle, then splits the cargo by the boost's share: that part goes to
 * the trade controller and the rest is returned for the line to keep.
 */
#include "production/Managers/WorkCompleteProcessor.h"

#include "platform/engine/Log.h"
#include "production/Locations.h"
#include "production/Trade/ITradeController.h"
#include "production/Interfaces/IEffectHandlersCollector.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Workers/Worker.h"

using Utility::Datas::BigIntegerWrapper;

BigIntegerWrapper WorkCompleteProcessor::WorkComplete(Worker& worker, const LineKey& line, PassiveBoostType boostType) {
    if (IEffectHandlersCollector* handlers = m_Handlers.Get()) handlers->CompleteCycleOfWorker(worker, line, Locations::Current());
    IPassiveBoostController* passive = m_PassiveBoosts.Get();
    const float share = passive ? passive->GetBoostAtLocation(boostType, line, worker.Location()) : 0.0f;
    const BigIntegerWrapper& cargo = worker.CargoAmount();
    // Written as a negation so that a share that is not a number also keeps the whole cargo.
    if (!(share > 0.0f)) return cargo.Copy();
    ITradeController* trade = m_Trade.Get();
    if (!trade) {
        engine::Debug::LogError("WorkCompleteProcessor >> no warehouse to sell the teleported share to");
        return cargo.Copy();
    }
    // Handled apart because the formula below would return a negative rest: a share of 1.5 would
    // leave -0.5 of the cargo.
    if (share >= 1.0f) {
        trade->WorkerComplete(cargo.Copy(), worker.Location());
        return BigIntegerWrapper();
    }
    // With a cargo of 200 and a share of 0.25, 50 is sold and 150 returned.
    trade->WorkerComplete(cargo * static_cast<double>(share), worker.Location());
    return cargo * (1.0 - static_cast<double>(share));
}
