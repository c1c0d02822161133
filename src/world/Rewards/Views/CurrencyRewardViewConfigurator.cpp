/*
 * Sends each currency reward to the receiver filed under its currency key. Initing has to run
 * before View, which otherwise has no map to search.
 */
#include "world/Rewards/Views/CurrencyRewardViewConfigurator.h"

#include "core/DebugExtension.h"

MasterFSM::OperationStatus CurrencyRewardViewConfigurator::Initing() {
    // Clearing first lets a repeated Initing start afresh instead of reporting every receiver as a
    // duplicate of itself.
    m_ReceiversMap.clear();
    for (ICurrencyViewReceiver* receiver : m_Receivers.Items()) {
        // emplace leaves an existing entry alone, so with equal keys the first receiver in the
        // injected list wins.
        auto [it, added] = m_ReceiversMap.emplace(receiver->GetRewardKey(), receiver);
        if (!added)
            DebugExtension::LogError(*this, "second view receiver " + engine::ShortTypeNameOf(*receiver) + " for \"" + it->first + "\", " +
                                                engine::ShortTypeNameOf(*it->second) + " keeps it");
    }
    m_Built = true;
    return MasterFSM::kDone;
}

RewardView CurrencyRewardViewConfigurator::View(const CurrencyReward& reward) {
    if (!m_Built || m_ReceiversMap.empty()) {
        engine::Debug::LogError("Rewards >> Dictionary is empty");
        return RewardView();
    }
    auto it = m_ReceiversMap.find(reward.CurrencyKey());
    if (it == m_ReceiversMap.end()) {
        engine::Debug::LogError("Rewards >> Dictionary doesn't contain key [" + reward.CurrencyKey() + "]");
        return RewardView();
    }
    return it->second->ReceiveRewardView(reward);
}
