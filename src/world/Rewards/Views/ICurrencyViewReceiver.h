#pragma once
// Builds the view of currency rewards of one currency key.
#include <string>

#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/Views/RewardView.h"

class ICurrencyViewReceiver {
public:
    virtual ~ICurrencyViewReceiver() = default;
    virtual std::string GetRewardKey() const = 0;
    virtual RewardView ReceiveRewardView(const CurrencyReward& reward) = 0;
};
