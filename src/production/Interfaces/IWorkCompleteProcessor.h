#pragma once
// The step a line runs when one of its workers finishes a cycle: the effect handlers hear of
// it, and the super managers' teleport boost may sell a share of the cargo at once.
#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"
#include "production/Interfaces/PassiveBoostType.h"

class Worker;

class IWorkCompleteProcessor {
public:
    virtual ~IWorkCompleteProcessor() = default;
    // The share of the worker's cargo that stays with the line.
    virtual Utility::Datas::BigIntegerWrapper WorkComplete(Worker& worker, const LineKey& line, PassiveBoostType boostType) = 0;
};
