#pragma once
// The reward views of levels of one track, by level index.
#include <optional>
#include <vector>

#include "battlepass/View/BattlePassViewSettings.h"

class RewardSelector {
public:
    explicit RewardSelector(std::vector<BattlePassLevelViewSettings> settings) : m_Settings(std::move(settings)) {}

    // None (logged) for an index outside the track.
    std::optional<std::vector<RewardView>> SelectRewards(int index) const;
    // The lists of the indexes in their order; indexes outside the track are skipped (logged).
    std::vector<std::vector<RewardView>> SelectRewards(const std::vector<int>* indexes) const;

private:
    std::vector<BattlePassLevelViewSettings> m_Settings;
};
