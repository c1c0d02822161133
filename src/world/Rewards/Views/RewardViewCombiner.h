#pragma once
// Merges views that show the same icon, keeping the order of first appearance.
#include <optional>
#include <vector>

#include "world/Rewards/Views/RewardView.h"

class RewardViewCombiner {
public:
    // The input is not changed; a missing list gives an empty one (and an error).
    std::vector<RewardView> Combine(const std::vector<RewardView>* views) const;
};
