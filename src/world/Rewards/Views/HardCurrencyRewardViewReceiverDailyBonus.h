#pragma once
// Hard rewards of the daily bonus: a bigger pile of money for a bigger amount ("art_money1" below
// 45, "art_money2" from 45, "art_money3" from 70).
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/DailyBonusIconLoader.h"
#include "world/Rewards/Views/ICurrencyViewReceiver.h"

class HardCurrencyRewardViewReceiverDailyBonus final : public engine::Component, public ICurrencyViewReceiver {
public:
    static constexpr int m_Borders[] = {20, 45, 70};

    std::string GetRewardKey() const override { return RewardsConstants::HardCurrency; }
    RewardView ReceiveRewardView(const CurrencyReward& reward) override;
    // "art_money" followed by 1, 2 or 3.
    static std::string IconName(const CurrencyReward& reward);

private:
    DailyBonusIconLoader m_IconLoader;
};

HOLLIN_CLASS(HardCurrencyRewardViewReceiverDailyBonus, .MonoController().Implements<ICurrencyViewReceiver>());
