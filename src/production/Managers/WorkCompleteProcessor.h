#pragma once
// What a shaft or the lift keeps of a worker's finished cycle: the effect handlers hear of
// the cycle, and the super managers' teleport boost sells its share of the cargo at once.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "production/Interfaces/IEffectHandlersCollector.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IWorkCompleteProcessor.h"
#include "production/Trade/ITradeController.h"

class WorkCompleteProcessor final : public IWorkCompleteProcessor, public Hollin::Injectable {
public:
    // A share of 1 or more sells everything (nothing stays), none keeps everything. Without a
    // warehouse to sell to, the whole cargo stays with the line.
    Utility::Datas::BigIntegerWrapper WorkComplete(Worker& worker, const LineKey& line, PassiveBoostType boostType) override;

private:
    // Each may be missing from a scene: no handler hears of the cycle, no boost sells a share.
    Hollin::InjectOptional<IEffectHandlersCollector> m_Handlers{this};
    Hollin::InjectOptional<IPassiveBoostController> m_PassiveBoosts{this};
    Hollin::InjectOptional<ITradeController> m_Trade{this};
};

HOLLIN_CLASS(WorkCompleteProcessor, .Controller().Implements<IWorkCompleteProcessor>());
