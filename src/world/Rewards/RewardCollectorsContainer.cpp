#include "world/Rewards/RewardCollectorsContainer.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

void RewardCollectorsContainer::Init() {
    m_CollectorsMap.clear();
    for (IRewardCollector* collector : m_RewardCollectors.Items()) {
        const std::type_info& type = collector->GetRewardType();
        if (!m_CollectorsMap.emplace(type, collector).second)
            engine::Debug::LogError("Map<Type, IRewardCollector> already contain type " + engine::ShortTypeName(type) + ", duplicate " +
                                    engine::ShortTypeNameOf(*collector) + " ignored");
    }
    m_Built = true;
}

bool RewardCollectorsContainer::CollectReward(const IReward* reward) {
    if (!reward) {
        engine::Debug::LogError("RewardCollectorsContainer >>> reward is null");
        return false;
    }
    if (!m_Built) Init();
    auto it = m_CollectorsMap.find(typeid(*reward));
    if (it == m_CollectorsMap.end()) {
        std::string origin = reward->Origin().empty() ? std::string() : " (" + reward->Origin() + ")";
        engine::Debug::LogError("Map<Type, IRewardCollector> does not contain IRewardCollector with collecting type " +
                                engine::ShortTypeNameOf(*reward) + origin + ", nothing is granted");
        return false;
    }
    return it->second->CollectReward(reward);
}

MasterFSM::OperationStatus RewardCollectorsContainer::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus RewardCollectorsContainer::Initing() {
    Init();
    return MasterFSM::kDone;
}

