#pragma once
// Stands in for the research controller until progression lands: nothing is researched, so
// the income earned away is not raised.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IResearchPassiveIncome.h"

class IResearchPassiveIncomeStandin final : public IResearchPassiveIncome {
public:
    float GetPassiveIncomeBonus() const override { return 1; }
};

HOLLIN_CLASS(IResearchPassiveIncomeStandin, .Controller().Implements<IResearchPassiveIncome>());
