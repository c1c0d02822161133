/*
 * Adds the reward's amount to the hard-currency wallet, the only condition here being that the
 * wallet controller exists. CurrencyRewardCollector calls it for the matching key, having already
 * turned away negative amounts.
 */
#pragma once
// Credits "hard" rewards to the hard-currency balance.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Rewards/ICurrencyRewardReceiver.h"
#include "world/Rewards/RewardsConstants.h"

class HardCurrencyReceiver final : public engine::Component, public ICurrencyRewardReceiver, public Hollin::Injectable {
public:
    std::string GetRewardKey() const override { return RewardsConstants::HardCurrency; }
    bool ReceiveReward(const CurrencyReward& reward) override {
        auto* wallet = m_Wallet.Get();
        if (!wallet) return Refuse(reward, "no HardCurrencyController in the scene");
        // The reward's location plays no part, as this balance is not chosen by island.
        wallet->AddValue(reward.RewardValue());
        return true;
    }

private:
    // Logs the reason, with the reward's origin in brackets when it has one, and returns false so
    // that the caller can pass the refusal straight up.
    bool Refuse(const CurrencyReward& reward, const std::string& why) {
        std::string origin = reward.Origin().empty() ? std::string() : " (" + reward.Origin() + ")";
        engine::Debug::LogError("Rewards >> HardCurrencyReceiver: " + why + origin + ", nothing is granted");
        return false;
    }

    Hollin::Inject<HardCurrencyController> m_Wallet{this};
};

HOLLIN_CLASS(HardCurrencyReceiver, .MonoController().Implements<ICurrencyRewardReceiver>());
