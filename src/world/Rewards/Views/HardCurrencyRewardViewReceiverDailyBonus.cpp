/*
 * Shows a daily-bonus cash reward with a picture chosen by its amount, IconName picking the name
 * and the icon loader turning it into a sprite path.
 */
#include "world/Rewards/Views/HardCurrencyRewardViewReceiverDailyBonus.h"

#include <limits>

#include "core/NumberParser.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"

std::string HardCurrencyRewardViewReceiverDailyBonus::IconName(const CurrencyReward& reward) {
    NumberText number;
    int n = 0;
    // An amount that does not read as an integer is logged and gets the smallest picture.
    if (!NumberParser::Read(reward.Amount(), NumberParser::Integer, number)) {
        engine::Debug::LogError("HardCurrencyRewardViewReceiverDailyBonus >> reward.Amount not int");
        return "art_money1";
    }
    // Cash is a big number: a whole amount past an int is past every border (or below all of them).
    if (!NumberParser::ToInt32(number, n)) n = number.negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    int k = 1;
    // The last border not above n decides, so m_Borders must ascend: 50 passes 20 and 45 and gives
    // 2. Below 20 no border passes and k stays 1, the same as from 20 to 44.
    for (int i = 0; i < 3; ++i)
        if (m_Borders[i] <= n) k = i + 1;
    return "art_money" + std::to_string(k);
}

RewardView HardCurrencyRewardViewReceiverDailyBonus::ReceiveRewardView(const CurrencyReward& reward) {
    std::string icon = m_IconLoader.GetSprite(IconName(reward));
    std::string description = Utility::Localization::Localize("Stats_Cash");
    if (icon.empty()) {
        engine::Debug::LogError("HardCurrencyRewardViewReceiverDailyBonus >> icon is null");
        // Without a sprite the view shows 0 instead of the reward's amount, but keeps its text and
        // types.
        return RewardView("", 0, description, RewardsConstants::CurrencyRewardType, RewardsConstants::HardCurrency);
    }
    return RewardView(icon, reward.RewardValue(), description, RewardsConstants::CurrencyRewardType, RewardsConstants::HardCurrency);
}
