/*
 * Looks up the reward views of one level, or of a list of levels, by zero-based level index. The
 * list version calls the single one for each index.
 */
#include "battlepass/View/RewardSelector.h"

#include "platform/engine/Log.h"

std::optional<std::vector<RewardView>> RewardSelector::SelectRewards(int index) const {
    // A track of three levels accepts 0 to 2; an empty track accepts no index.
    if (index < 0 || index >= static_cast<int>(m_Settings.size())) {
        engine::Debug::LogError("RewardSelector >> pass level index [" + std::to_string(index) + "] out of range of List<BattlePassLevelViewSettings>");
        return std::nullopt;
    }
    return m_Settings[static_cast<std::size_t>(index)].RewardViews();
}

// Skipped indexes leave no gap, so positions in the result may not match those in the request. A
// repeated index gives its list again.
std::vector<std::vector<RewardView>> RewardSelector::SelectRewards(const std::vector<int>* indexes) const {
    std::vector<std::vector<RewardView>> out;
    if (!indexes) {
        engine::Debug::LogError("RewardSelector >> passRewards list indexes is null");
        return out;
    }
    for (int index : *indexes)
        if (auto rewards = SelectRewards(index)) out.push_back(std::move(*rewards));
    return out;
}
