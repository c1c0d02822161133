/*
 * Offers the steps in a reward's life as free functions: a description is configured into a
 * reward, which can then be viewed or collected. No state is kept between calls, and Views chains
 * the first two steps without granting anything.
 */
#include "world/Rewards/RewardModel.h"

#include "core/Hollin/Beans.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace RewardModel {

std::shared_ptr<IReward> Configure(const RewardConfig& config) {
    auto* configurators = RewardConfiguratorsController::Instance();
    return configurators ? configurators->ConfigureReward(config) : nullptr;
}

std::optional<RewardView> View(const IReward& reward) {
    auto* views = RewardViewConfiguratorsContainer::Instance();
    return views ? views->Configure(reward) : std::nullopt;
}

bool Collect(const IReward& reward) {
    auto* collectors = Hollin::Beans::Find<IRewardCollectorsContainer>();
    return collectors && collectors->CollectReward(&reward);
}

std::vector<RewardView> Views(const std::vector<RewardConfig>& configs) {
    std::vector<RewardView> views;
    // The built reward is released at the end of its pass, so a view must not refer back to it.
    for (const RewardConfig& config : configs)
        if (auto reward = Configure(config))
            if (auto view = View(*reward)) views.push_back(std::move(*view));
    return views;
}

}  // namespace RewardModel
