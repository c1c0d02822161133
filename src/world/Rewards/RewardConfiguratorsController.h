#pragma once
// Turns reward descriptions into rewards with the configurator registered for each type string.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "world/Rewards/IRewardConfigurator.h"

class RewardConfiguratorsController final : public Hollin::Injectable {
public:
    // The controller the container made, as its type index answers it.
    static RewardConfiguratorsController* Instance() { return Hollin::Beans::Find<RewardConfiguratorsController>(); }

    using Builder = std::function<std::shared_ptr<IReward>(const RewardConfig&)>;
    // For a reader of reward tables: `given` when it has one, else a builder through the
    // controller the container made; without that controller `noneMessage` is logged once and
    // the builder builds nothing.
    static Builder BuilderOr(Builder given, const std::string& noneMessage);

    // Called by the container after injection (again after each re-injection).
    void Init();

    // Null (with the reason logged, naming where the description came from) for a missing
    // description, an unknown type string (matched exactly) or a description its
    // configurator refuses. A built reward carries the description's origin.
    std::shared_ptr<IReward> ConfigureReward(const RewardConfig* config);
    std::shared_ptr<IReward> ConfigureReward(const RewardConfig& config) { return ConfigureReward(&config); }
    // The rewards that could be built, in order; the result can be shorter than the input.
    std::vector<std::shared_ptr<IReward>> ConfigureRewards(const std::vector<RewardConfig>* configs);

private:
    // Every configurator known to the container.
    Hollin::InjectList<IRewardConfigurator> m_RewardConfigurator{this};
    std::unordered_map<std::string, IRewardConfigurator*> m_RewardConfigurators;
};

HOLLIN_CLASS(RewardConfiguratorsController, .Controller("", "Init").Method("Init", &RewardConfiguratorsController::Init));
