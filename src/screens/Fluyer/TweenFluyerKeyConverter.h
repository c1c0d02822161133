#pragma once
// Which HUD place a reward flies to: a currency by its own key ("hard", "soft" ...), anything
// else by its type ("booster", "chest" ...).
#include <string>

#include "world/Rewards/RewardsConstants.h"

class TweenFluyerKeyConverter {
public:
    std::string GetKey(const std::string& type, const std::string& subType) const {
        return type == RewardsConstants::CurrencyRewardType ? subType : type;
    }
};
