/*
 * Routes a currency reward to the receiver registered under its currency key. Initing fills the
 * map from the injected receivers; Collect, reached through CollectReward after the null and type
 * checks, looks the key up there, so before Initing every reward is refused.
 */
#include "world/Rewards/Collectors/CurrencyRewardCollector.h"

#include "core/DebugExtension.h"

MasterFSM::OperationStatus CurrencyRewardCollector::Initing() {
    // Without this, a repeated Initing would report each receiver as a duplicate of itself.
    m_ReceiversMap.clear();
    for (ICurrencyRewardReceiver* receiver : m_Receivers.Items()) {
        auto [it, added] = m_ReceiversMap.emplace(receiver->GetRewardKey(), receiver);
        // A wiring fault: the first receiver keeps the key.
        if (!added)
            DebugExtension::LogError(*this, "second receiver " + engine::ShortTypeNameOf(*receiver) + " for \"" + it->first + "\", " +
                                                engine::ShortTypeNameOf(*it->second) + " keeps it");
    }
    return MasterFSM::kDone;
}

bool CurrencyRewardCollector::Collect(const CurrencyReward& reward) {
    // The receivers add the amount without looking at its sign, so a negative one must stop here;
    // zero passes.
    if (reward.RewardValue().Sign() < 0) {
        Refuse(reward, "CurrencyRewardCollector", "negative amount " + reward.RewardValue().ToString());
        return false;
    }
    auto it = m_ReceiversMap.find(reward.CurrencyKey());
    if (it == m_ReceiversMap.end()) {
        Refuse(reward, "CurrencyRewardCollector", "Map of ICurrencyRewardReceiver does not contain receiver with key " + reward.CurrencyKey());
        return false;
    }
    return it->second->ReceiveReward(reward);
}
