/*
 * Keeps a map from type string to injected configurator and sends each description through it.
 * Init must run first: nothing fills the map on demand, and until then every type string counts as
 * unknown. ConfigureRewards repeats the single build over a list, and BuilderOr wraps it in a
 * callable.
 */
#include "world/Rewards/RewardConfiguratorsController.h"

#include "core/DebugExtension.h"
#include "platform/engine/Log.h"

void RewardConfiguratorsController::Init() {
    // Without this a second run would report each configurator as a duplicate and keep pointers
    // from the run before.
    m_RewardConfigurators.clear();
    for (IRewardConfigurator* configurator : m_RewardConfigurator.Items()) {
        auto [it, added] = m_RewardConfigurators.emplace(configurator->GetRewardType(), configurator);
        // A wiring fault: the first configurator keeps the type string.
        if (!added)
            DebugExtension::LogError(*this, "second configurator " + engine::ShortTypeNameOf(*configurator) + " for \"" + it->first + "\", " +
                                                engine::ShortTypeNameOf(*it->second) + " keeps it");
    }
}

RewardConfiguratorsController::Builder RewardConfiguratorsController::BuilderOr(Builder given, const std::string& noneMessage) {
    if (given) return given;
    // Looked up once and captured as a raw pointer: the returned builder must not be called after
    // the controller is gone, and one made without a controller keeps returning null even if a
    // controller appears later.
    RewardConfiguratorsController* configurators = Instance();
    if (!configurators) engine::Debug::LogError(noneMessage);
    return [configurators](const RewardConfig& config) { return configurators ? configurators->ConfigureReward(config) : nullptr; };
}

std::shared_ptr<IReward> RewardConfiguratorsController::ConfigureReward(const RewardConfig* config) {
    if (!config) {
        engine::Debug::LogError("Rewards >>> config is null");
        return nullptr;
    }
    auto it = m_RewardConfigurators.find(config->RewardType());
    if (it == m_RewardConfigurators.end()) {
        engine::Debug::LogError("Rewards >>> couldn't find reward configurator for type " + config->RewardType() + ": " + config->Describe() +
                                ", nothing is granted");
        return nullptr;
    }
    auto reward = it->second->ConfigureReward(config);
    // The origin becomes the whole described text, such as DailyBonus row 4 [currency, None, soft,
    // 250], so an error at grant time can still name the table row.
    if (reward) reward->SetOrigin(config->Describe());
    return reward;
}

std::vector<std::shared_ptr<IReward>> RewardConfiguratorsController::ConfigureRewards(const std::vector<RewardConfig>* configs) {
    std::vector<std::shared_ptr<IReward>> rewards;
    if (!configs) {
        engine::Debug::LogError("Rewards >> empty reward configs");
        return rewards;
    }
    // After a refusal the later rewards move up, so results must not be paired with configs by
    // index.
    for (const RewardConfig& config : *configs)
        if (auto reward = ConfigureReward(&config)) rewards.push_back(std::move(reward));
    return rewards;
}
