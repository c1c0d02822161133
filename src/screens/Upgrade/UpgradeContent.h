#pragma once
// The parameter table of the upgrade window: the line's total productivity and each of its
// parameters, now and what the chosen number of levels adds.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "production/LocationKeys.h"
#include "production/ProductionParamsUnit.h"
#include "screens/Upgrade/UpgradeGroupsConfig.h"
#include "screens/Upgrade/UpgradeParamLine.h"

namespace Windows::Upgrade {

class UpgradeContent final : public engine::Component {
public:
    // ---- set in the scene: row 0 is the total productivity, rows 1.. the parameters ----
    std::vector<engine::Ref<UpgradeParamLine>> lines;
    std::shared_ptr<const UpgradeGroupsConfig> config;

    void Set(const LineKey& lineKey, const ProductionParamsUnit* unit, int level, int add_levels);
    // Above 999 the short notation; otherwise at most two decimals, a half to the even digit.
    static std::string ConvertNumToString(double value);

private:
    // The walk the productivity of the line is computed over.
    static double Distance(const LineKey& line);

    LineKey m_Line;
    const ProductionParamsUnit* unit = nullptr;
    int level = 0;
    int add_levels = 0;
};

}  // namespace Windows::Upgrade
