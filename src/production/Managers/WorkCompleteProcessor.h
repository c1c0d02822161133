#pragma once
// What a shaft or the lift keeps of a worker's finished cycle: the effect handlers hear of
// the cycle, and the super managers' teleport boost sells its share of the cargo at once.
#include "core/Hollin/ClassInfo.h"
#include "production/Interfaces/IWorkCompleteProcessor.h"

class WorkCompleteProcessor final : public IWorkCompleteProcessor {
public:
    // A share of 1 or more sells everything (nothing stays), none keeps everything. Without a
    // warehouse to sell to, the whole cargo stays with the line.
    Utility::Datas::BigIntegerWrapper WorkComplete(Worker& worker, const LineKey& line, PassiveBoostType boostType) override;
};

HOLLIN_CLASS(WorkCompleteProcessor, .Controller().Implements<IWorkCompleteProcessor>());
