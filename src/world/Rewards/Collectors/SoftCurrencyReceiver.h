/*
 * Credits a reward to the soft wallet of the island it names, so the same currency key can reach
 * different balances. CurrencyRewardCollector selects this receiver by key; a missing controller
 * or wallet is logged and reported as false, with no balance touched.
 */
#pragma once
// Credits "soft" rewards to the soft wallet of the reward's island.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Rewards/ICurrencyRewardReceiver.h"
#include "world/Rewards/RewardsConstants.h"

class SoftCurrencyReceiver final : public engine::Component, public ICurrencyRewardReceiver, public Hollin::Injectable {
public:
    std::string GetRewardKey() const override { return RewardsConstants::SoftCurrency; }
    bool ReceiveReward(const CurrencyReward& reward) override {
        auto* wallet = m_Wallet.Get();
        if (!wallet) return Refuse(reward, "no SoftCurrencyController in the scene");
        Island island = reward.Location().island;
        // No other island stands in when the named one has no wallet: the whole reward is refused,
        // and the message names the island.
        if (!wallet->HasWallet(island)) return Refuse(reward, "no soft wallet for island " + ToString(island));
        wallet->AddValueAtIsland(reward.RewardValue(), island);
        return true;
    }

private:
    // The false returned here becomes the result of ReceiveReward and then of the collector's
    // Collect.
    bool Refuse(const CurrencyReward& reward, const std::string& why) {
        std::string origin = reward.Origin().empty() ? std::string() : " (" + reward.Origin() + ")";
        engine::Debug::LogError("Rewards >> SoftCurrencyReceiver: " + why + origin + ", nothing is granted");
        return false;
    }

    Hollin::Inject<SoftCurrencyController> m_Wallet{this};
};

HOLLIN_CLASS(SoftCurrencyReceiver, .MonoController().Implements<ICurrencyRewardReceiver>());
