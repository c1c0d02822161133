/*
 * Finds the view configurator for a reward by the reward's runtime type and lets it make the view.
 * Init fills a map from type to configurator out of the injected list, and the lookups for one
 * reward or a whole list end in that map. PreInit publishes the instance and Initing builds the
 * map, unless a lookup came first and built it.
 */
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

#include "core/DebugExtension.h"
#include "platform/engine/Log.h"

void RewardViewConfiguratorsContainer::Init() {
    // Init can run twice, on first use and again in Initing; without the clear each configurator
    // would be reported as its own duplicate.
    m_ConfiguratorsMap.clear();
    for (IRewardViewConfigurator* configurator : m_RewardsViewConfigurator.Items()) {
        auto [it, added] = m_ConfiguratorsMap.emplace(std::type_index(configurator->RewardType()), configurator);
        if (!added)
            DebugExtension::LogError(*this, "second view configurator " + engine::ShortTypeNameOf(*configurator) + " for " +
                                                engine::ShortTypeName(configurator->RewardType()) + ", " +
                                                engine::ShortTypeNameOf(*it->second) + " keeps it");
    }
    m_Built = true;
}

std::optional<RewardView> RewardViewConfiguratorsContainer::Configure(const IReward* reward) {
    if (!reward) {
        engine::Debug::LogError("Rewards >> reward is null");
        return std::nullopt;
    }
    // The daily bonus table may be read before this stage's turn.
    if (!m_Built) Init();
    // The key is the reward's dynamic class, so a subclass of a registered reward is not found.
    auto it = m_ConfiguratorsMap.find(typeid(*reward));
    if (it == m_ConfiguratorsMap.end()) {
        engine::Debug::LogError("Rewards >> map of IRewardViewConfigurator doesn't contain configurator with type [" +
                                engine::ShortTypeNameOf(*reward) + "]");
        return std::nullopt;
    }
    return it->second->Configure(*reward);
}

std::optional<std::vector<std::optional<RewardView>>> RewardViewConfiguratorsContainer::Configure(
    const std::vector<std::shared_ptr<IReward>>* rewards) {
    if (!rewards) {
        engine::Debug::LogError("Rewards >> rewards is null");
        return std::nullopt;
    }
    std::vector<std::optional<RewardView>> views;
    views.reserve(rewards->size());
    // A null element adds an empty entry, which keeps the indexes in step with the input.
    for (const auto& reward : *rewards) views.push_back(Configure(reward.get()));
    return views;
}

MasterFSM::OperationStatus RewardViewConfiguratorsContainer::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus RewardViewConfiguratorsContainer::Initing() {
    Init();
    return MasterFSM::kDone;
}

