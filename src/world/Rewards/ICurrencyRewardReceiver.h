#pragma once
// Credits currency rewards of one currency key.
#include <string>

#include "world/Rewards/CurrencyReward.h"

class ICurrencyRewardReceiver {
public:
    virtual ~ICurrencyRewardReceiver() = default;
    virtual std::string GetRewardKey() const = 0;
    // True once credited.
    virtual bool ReceiveReward(const CurrencyReward& reward) = 0;
};
