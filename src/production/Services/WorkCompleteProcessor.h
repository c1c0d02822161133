#pragma once
// The step a line runs when one of its workers finishes a cycle: the effect handlers hear of
// it, and the super managers' teleport boost of the line's kind sells a share of the cargo at
// the warehouse at once (all of it from a boost of 1); the rest stays with the line.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IWorkCompleteProcessor.h"

class WorkCompleteProcessor final : public IWorkCompleteProcessor {
public:
    Utility::Datas::BigIntegerWrapper WorkComplete(Worker& worker, const LineKey& line, PassiveBoostType boostType) override;
};

HOLLIN_CLASS(WorkCompleteProcessor, .Controller().Implements<IWorkCompleteProcessor>());
