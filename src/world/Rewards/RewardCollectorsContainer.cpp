/*
 * Indexes the injected collectors by the class of reward they take and passes each reward to its
 * match. PreInit publishes the instance and Initing fills the map; a CollectReward that comes
 * earlier fills it itself.
 */
#include "world/Rewards/RewardCollectorsContainer.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/RewardsConstants.h"

void RewardCollectorsContainer::Init() {
    m_CollectorsMap.clear();
    for (IRewardCollector* collector : m_RewardCollectors.Items()) {
        const std::type_info& type = collector->GetRewardType();
        // emplace leaves an existing entry alone, so of two collectors for one class the earlier
        // in the list stays.
        if (!m_CollectorsMap.emplace(type, collector).second)
            engine::Debug::LogError("Map<Type, IRewardCollector> already contain type " + engine::ShortTypeName(type) + ", duplicate " +
                                    engine::ShortTypeNameOf(*collector) + " ignored");
    }
    // Set even when the list was empty, so an empty map is not rebuilt for each reward.
    m_Built = true;
}

bool RewardCollectorsContainer::CollectReward(const IReward* reward) {
    if (!reward) {
        engine::Debug::LogError("RewardCollectorsContainer >>> reward is null");
        return false;
    }
    if (!m_Built) Init();
    // The pointer is dereferenced to get the reward's runtime class; typeid of the pointer itself
    // would be the same for every reward.
    auto it = m_CollectorsMap.find(typeid(*reward));
    if (it == m_CollectorsMap.end()) {
        std::string origin = reward->Origin().empty() ? std::string() : " (" + reward->Origin() + ")";
        engine::Debug::LogError("Map<Type, IRewardCollector> does not contain IRewardCollector with collecting type " +
                                engine::ShortTypeNameOf(*reward) + origin + ", nothing is granted");
        return false;
    }
    return it->second->CollectReward(reward);
}

void RewardCollectorsContainer::GrantSoftCurrency(const Utility::Datas::BigIntegerWrapper& value, const LocationKey& location,
                                                  const std::string& shortText) {
    // The temporary reward lives only for this call, so a collector must not keep the pointer.
    CollectReward(CurrencyReward(value, location, RewardsConstants::SoftCurrency, shortText));
}

MasterFSM::OperationStatus RewardCollectorsContainer::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus RewardCollectorsContainer::Initing() {
    Init();
    return MasterFSM::kDone;
}

