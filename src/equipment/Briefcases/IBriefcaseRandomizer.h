#pragma once
// Draws the results of opening briefcases: one fragment reward per briefcase.
#include <optional>
#include <string>
#include <vector>

#include "equipment/Briefcases/BriefcaseConfig.h"
#include "supermanagers/SuperManagerConfig.h"
#include "world/Rewards/SuperManagerFragmentReward.h"

class IBriefcaseRandomizer {
public:
    virtual ~IBriefcaseRandomizer() = default;
    // The "typeRandomizer" text of the briefcases it draws for.
    virtual std::string CaseType() const = 0;
    // `count` results drawn from the info's tables over the super managers not sold in offers,
    // in the table's order. Nothing (logged) when a draw finds nothing to pick: no weights, no
    // super manager of a drawn rarity, or no fragment counts.
    virtual std::optional<std::vector<SuperManagerFragmentReward>> GetResult(const std::vector<SuperManagerConfig>& managers, const IBriefcaseInfo& info,
                                                                             int count, bool isBigReward) = 0;
};
