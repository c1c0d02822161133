#pragma once
// A balance table in the older layout, where the rows after the separator are coefficient
// ranges instead of growth rules; what the export tool reads and rewrites.
#include <vector>

#include "production/BalanceTemplate/BalanceTemplateCoefficientToLevelFactor.h"
#include "production/LocationKeys.h"
#include "production/ProdInfo.h"

namespace CoreGameplay::BalanceTemplate {

struct BalanceTemplateCoefficientToLevel {
    int First = 0;
    int Last = 0;
    BalanceTemplateCoefficientToLevelFactor Value;
};

struct MiddleConfig {
    ::LineKey LineKey;
    ::LocationKey Location;
    std::vector<ProdInfo> ProdInfos;
    std::vector<BalanceTemplateCoefficientToLevel> Coefficients;
};

}  // namespace CoreGameplay::BalanceTemplate
