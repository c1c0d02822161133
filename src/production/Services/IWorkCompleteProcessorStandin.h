#pragma once
// Stands in for the managers' work-complete processor until managers land: no super manager
// teleports anything, so the whole cargo stays with the line.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IWorkCompleteProcessor.h"
#include "production/Workers/Worker.h"

class IWorkCompleteProcessorStandin final : public IWorkCompleteProcessor {
public:
    Utility::Datas::BigIntegerWrapper WorkComplete(Worker& worker, const LineKey&, PassiveBoostType) override {
        return worker.CargoAmount().Copy();
    }
};

HOLLIN_CLASS(IWorkCompleteProcessorStandin, .Controller().Implements<IWorkCompleteProcessor>());
