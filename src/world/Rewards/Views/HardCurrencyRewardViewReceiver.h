/*
 * Serves hard-currency rewards with one fixed icon whatever the amount.
 */
#pragma once
// Hard rewards show the hard-currency icon and the "Stats_Cash" text.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/HardCurrencyIconLoaderFromResources.h"
#include "world/Rewards/Views/ICurrencyViewReceiver.h"

class HardCurrencyRewardViewReceiver final : public engine::Component, public ICurrencyViewReceiver {
public:
    // HardCurrencyRewardViewReceiverDailyBonus returns the same key, so if
    // CurrencyRewardViewConfigurator is given both, only the first one listed is used.
    std::string GetRewardKey() const override { return RewardsConstants::HardCurrency; }
    RewardView ReceiveRewardView(const CurrencyReward& reward) override;

private:
    HardCurrencyIconLoaderFromResources m_IconLoader;
};

HOLLIN_CLASS(HardCurrencyRewardViewReceiver, .MonoController().Implements<ICurrencyViewReceiver>());
