/*
 * Routes each reward to the controller registered for its kind. PreInit publishes the instance and
 * Initing fills the map; between the two, GetHandler finds nothing and AddReward refuses what it
 * is given.
 */
#include "world/Rewards/RewardMaster.h"

#include "core/DebugExtension.h"

void RewardMaster::Add(::RewardType type, IRewardController* controller) {
    auto [it, added] = dict.emplace(type, controller);
    if (!added)
        // A wiring fault: the first handler keeps the kind, so rewards are not granted twice.
        DebugExtension::LogError(*this, "second handler " + engine::ShortTypeNameOf(*controller) + " for " + ToString(type) + ", " +
                                            engine::ShortTypeNameOf(*it->second) + " keeps it");
}

MasterFSM::OperationStatus RewardMaster::Initing() {
    // Starting from empty keeps a repeated Initing from reporting the controllers as duplicates of
    // themselves.
    dict.clear();
    if (!m_RewardControllers.HasValue()) DebugExtension::LogError(*this, "m_RewardControllers == null");
    for (auto* controller : m_RewardControllers.Items()) {
        Add(controller->GetRewardType(), controller);
        // An extended controller also answers for its bonus kinds. If those include the kind it
        // was just added under, Add logs a duplicate that names the same controller twice, and the
        // entry stays as it was.
        if (auto* extended = dynamic_cast<IExtendedRewardController*>(controller))
            for (auto type : extended->BonusTypes()) Add(type, controller);
    }
    return MasterFSM::kDone;
}

// Null when no controller took the kind, so a caller must check before using the result.
IRewardController* RewardMaster::GetHandler(::RewardType type) const {
    auto it = dict.find(type);
    return it == dict.end() ? nullptr : it->second;
}

void RewardMaster::AddReward(const RewardRef& reward, int amount, bool needRefrash) {
    auto* handler = GetHandler(reward.Type());
    if (!handler) {
        DebugExtension::LogError(*this, "no handler for reward " + reward.ToString() + ", amount " + std::to_string(amount) + " not granted");
        return;
    }
    handler->AddReward(reward, amount, needRefrash);
}

MasterFSM::OperationStatus RewardMaster::PreInit() {
    Preload();
    return MasterFSM::kDone;
}
