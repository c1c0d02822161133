#pragma once
// One day of the daily bonus: its reward, how it is shown, and its card's size in grid cells.
#include <memory>
#include <optional>

#include "world/Rewards/DailyBonus/DayOfReward.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/RewardConfig.h"
#include "world/Rewards/Views/RewardView.h"

namespace DailyBonusBalance {

class DailyRewardConfig {
public:
    DailyRewardConfig(std::shared_ptr<IReward> reward, std::optional<::RewardView> rewardView, int cellSize, ::DailyBonusBalance::DayOfReward dayOfReward,
                      ::RewardConfig rewardConfig = {})
        : m_RewardView(std::move(rewardView)),
          m_CellSize(cellSize),
          m_DayOfReward(dayOfReward),
          m_Reward(std::move(reward)),
          m_RewardConfig(std::move(rewardConfig)) {}

    // None when the reward has no view.
    const std::optional<::RewardView>& RewardView() const { return m_RewardView; }
    int CellSize() const { return m_CellSize; }
    ::DailyBonusBalance::DayOfReward DayOfReward() const { return m_DayOfReward; }
    // Null when the row's reward was refused: that day pays nothing.
    const std::shared_ptr<IReward>& Reward() const { return m_Reward; }
    // The row's four texts, so that a reward for "the current island" can be built again
    // for the island the player is on when it is paid.
    const ::RewardConfig& RewardConfig() const { return m_RewardConfig; }

private:
    std::optional<::RewardView> m_RewardView;
    int m_CellSize;
    ::DailyBonusBalance::DayOfReward m_DayOfReward;
    std::shared_ptr<IReward> m_Reward;
    ::RewardConfig m_RewardConfig;
};

}  // namespace DailyBonusBalance
