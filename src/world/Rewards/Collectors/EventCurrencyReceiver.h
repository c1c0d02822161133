/*
 * Credits event money to one fixed soft wallet, whichever location the reward itself names.
 * CurrencyRewardCollector calls ReceiveReward for this key, and both missing pieces, the
 * controller or the island's wallet, end in Refuse, which logs and returns false before any
 * credit.
 */
#pragma once
// Credits "event" rewards: event money is the soft wallet of the event island.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Rewards/ICurrencyRewardReceiver.h"
#include "world/Rewards/RewardsConstants.h"

class EventCurrencyReceiver final : public engine::Component, public ICurrencyRewardReceiver, public Hollin::Injectable {
public:
    std::string GetRewardKey() const override { return RewardsConstants::EventCurrency; }
    bool ReceiveReward(const CurrencyReward& reward) override {
        auto* wallet = m_Wallet.Get();
        if (!wallet) return Refuse(reward, "no SoftCurrencyController in the scene");
        // The controller can be present while the event island has no wallet, so this is tested
        // separately and before the credit.
        if (!wallet->HasWallet(Island::EventLocation)) return Refuse(reward, "no soft wallet for the event island");
        wallet->AddValueAtIsland(reward.RewardValue(), Island::EventLocation);
        return true;
    }

private:
    // Returning false lets ReceiveReward log and leave in one statement; an empty origin drops the
    // bracketed part of the message.
    bool Refuse(const CurrencyReward& reward, const std::string& why) {
        std::string origin = reward.Origin().empty() ? std::string() : " (" + reward.Origin() + ")";
        engine::Debug::LogError("Rewards >> EventCurrencyReceiver: " + why + origin + ", nothing is granted");
        return false;
    }

    Hollin::Inject<SoftCurrencyController> m_Wallet{this};
};

HOLLIN_CLASS(EventCurrencyReceiver, .MonoController().Implements<ICurrencyRewardReceiver>());
