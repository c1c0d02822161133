/*
 * Splits a finished worker's cargo between an instant sale and the line, after the effect handlers
 * have been told of the cycle.
 */
#include "production/Services/WorkCompleteProcessor.h"

#include "production/Locations.h"
#include "production/Services/IEffectHandlersCollector.h"
#include "production/Services/IPassiveBoostController.h"
#include "production/Services/ProductionServices.h"
#include "production/Trade/TradeController.h"
#include "production/Workers/Worker.h"

using Utility::Datas::BigIntegerWrapper;

BigIntegerWrapper WorkCompleteProcessor::WorkComplete(Worker& worker, const LineKey& line, PassiveBoostType boostType) {
    if (auto* handlers = ProductionServices::Get<IEffectHandlersCollector>()) handlers->CompleteCycleOfWorker(worker, line, Locations::Current());
    auto* passive = ProductionServices::Get<IPassiveBoostController>();
    const double share = passive ? passive->GetBoostAtLocation(boostType, line, worker.Location()) : 0.0;
    const BigIntegerWrapper cargo = worker.CargoAmount().Copy();
    // Without the boost controller the share is 0, so the line gets the whole cargo.
    if (share <= 0) return cargo;
    // Without a warehouse nothing can be sold on the spot: the line keeps it all.
    TradeController* trade = TradeController::Instance();
    if (!trade) return cargo;
    if (share >= 1) {
        trade->WorkerComplete(cargo, worker.Location());
        return BigIntegerWrapper();
    }
    // With a cargo of 200 and a share of 0.25, 50 goes to the trade controller and 150 returns to
    // the line. The two parts must add up to the cargo, or resources would appear or vanish.
    trade->WorkerComplete(cargo * share, worker.Location());
    return cargo * (1 - share);
}
