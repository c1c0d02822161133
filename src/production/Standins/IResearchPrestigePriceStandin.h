#pragma once
// Stands in for the research controller until progression lands: prestige costs its full price.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IResearchPrestigePrice.h"

class IResearchPrestigePriceStandin final : public IResearchPrestigePrice {
public:
    float GetPrestiguePriceIsland(Island) const override { return 1; }
};

HOLLIN_CLASS(IResearchPrestigePriceStandin, .Controller().Implements<IResearchPrestigePrice>());
