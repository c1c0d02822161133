#pragma once
// The shared reward model as a feature's services take it, one step a function: each step asks
// the container for the model's part when it runs, so a part made after the feature (or a fake
// a test provides) answers, and a missing one yields nothing rather than a crash.
#include <memory>
#include <optional>
#include <vector>

#include "world/Rewards/IReward.h"
#include "world/Rewards/RewardConfig.h"
#include "world/Rewards/Views/RewardView.h"

namespace RewardModel {

// The reward a description stands for; null without the configurators or when they refuse it.
std::shared_ptr<IReward> Configure(const RewardConfig& config);
// How a reward is shown; none without the view configurators or for a reward they cannot show.
std::optional<RewardView> View(const IReward& reward);
// Grants the reward; false when nothing granted it (no collectors, or none took it).
bool Collect(const IReward& reward);
// The views of the rewards the descriptions stand for, in order, leaving out those that
// cannot be built or shown.
std::vector<RewardView> Views(const std::vector<RewardConfig>& configs);

}  // namespace RewardModel
