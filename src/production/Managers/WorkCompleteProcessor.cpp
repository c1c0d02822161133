#include "production/Managers/WorkCompleteProcessor.h"

#include "platform/engine/Log.h"
#include "production/Locations.h"
#include "production/Trade/ITradeController.h"
#include "production/Interfaces/IEffectHandlersCollector.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "core/Hollin/Beans.h"
#include "production/Workers/Worker.h"

using Utility::Datas::BigIntegerWrapper;

BigIntegerWrapper WorkCompleteProcessor::WorkComplete(Worker& worker, const LineKey& line, PassiveBoostType boostType) {
    if (auto* handlers = Hollin::Beans::Find<IEffectHandlersCollector>()) handlers->CompleteCycleOfWorker(worker, line, Locations::Current());
    auto* passive = Hollin::Beans::Find<IPassiveBoostController>();
    const float share = passive ? passive->GetBoostAtLocation(boostType, line, worker.Location()) : 0.0f;
    const BigIntegerWrapper& cargo = worker.CargoAmount();
    if (!(share > 0.0f)) return cargo.Copy();
    auto* trade = Hollin::Beans::Find<ITradeController>();
    if (!trade) {
        engine::Debug::LogError("WorkCompleteProcessor >> no warehouse to sell the teleported share to");
        return cargo.Copy();
    }
    if (share >= 1.0f) {
        trade->WorkerComplete(cargo.Copy(), worker.Location());
        return BigIntegerWrapper();
    }
    trade->WorkerComplete(cargo * static_cast<double>(share), worker.Location());
    return cargo * (1.0 - static_cast<double>(share));
}
