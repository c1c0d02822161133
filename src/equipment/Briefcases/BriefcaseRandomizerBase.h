#pragma once
// The draw both randomizers share: first the rarities of all results, then per rarity the super
// manager of each result by its weight and the result's fragment count by the count weights.
// Every result's source is "Briefcase".
#include "core/WeightedRandomSelection.h"
#include "equipment/Briefcases/IBriefcaseRandomizer.h"

class BriefcaseRandomizerBase : public IBriefcaseRandomizer {
public:
    static constexpr const char* m_Source = "Briefcase";
    // The fragments of the guaranteed result of a big opening: enough to unlock.
    static constexpr int m_BigRewardFragments = 30;

    std::optional<std::vector<SuperManagerFragmentReward>> GetResult(const std::vector<SuperManagerConfig>& managers, const IBriefcaseInfo& info, int count,
                                                                     bool isBigReward) override;

protected:
    // Whether a big opening puts one Zedo super manager with 30 fragments first.
    virtual bool GuaranteesOnBigOpening() const = 0;

private:
    Scripts::Weights::WeightedRandomSelection m_Selection;
};
