#pragma once
// Stands in for the research controller until progression lands: nothing is researched.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IResearchLocationBonus.h"

class IResearchLocationBonusStandin final : public IResearchLocationBonus {
public:
    float GetLocationProductionBonus(const LocationKey&) const override { return 1; }
};

HOLLIN_CLASS(IResearchLocationBonusStandin, .Controller().Implements<IResearchLocationBonus>());
