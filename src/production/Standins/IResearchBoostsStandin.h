#pragma once
// Stands in for the research controller until progression lands: nothing is researched.
#include "core/Hollin/ClassInfo.h"
#include "production/IResearchBoosts.h"

class IResearchBoostsStandin final : public IResearchBoosts {
public:
    float GetBoostInteract(TypeBoostInteract, ProductionGroup) const override { return 0; }
};

HOLLIN_CLASS(IResearchBoostsStandin, .Controller().Implements<IResearchBoosts>());
