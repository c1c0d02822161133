#pragma once
// The gem ladder "ContinentRewards": row n is the price of the n-th super manager bought in
// the shop and, for the progress slider, a price in one gem colour paying one reward.
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "data/Common/ConfigsProviding/IConfig.h"
#include "world/Currency/ContinentCurrencyType.h"
#include "world/Rewards/RewardConfig.h"

struct ContinentRewardsConfig {
    ContinentCurrencyType GemType = ContinentCurrencyType::BlueGems;
    Utility::Datas::BigIntegerWrapper Price;
    RewardConfig Reward;
};

struct ContinentRewardsConfigs final : public Common::ConfigsProviding::IConfig {
    std::vector<ContinentRewardsConfig> ContinentRewardsConfigsList;
};
