#pragma once
// The days of the daily bonus in table order; the bonus starts again at the first after the last.
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "world/Rewards/DailyBonus/DailyRewardConfig.h"

namespace DailyBonusBalance {

class IDailyBonusConfig {
public:
    virtual ~IDailyBonusConfig() = default;
    virtual const std::vector<DailyRewardConfig>& GetValue() const = 0;
};

class DailyBonusConfig final : public Common::ConfigsProviding::IConfig, public IDailyBonusConfig {
public:
    explicit DailyBonusConfig(std::vector<DailyRewardConfig> days) : m_DailyRewardConfig(std::move(days)) {}
    const std::vector<DailyRewardConfig>& GetValue() const override { return m_DailyRewardConfig; }

private:
    std::vector<DailyRewardConfig> m_DailyRewardConfig;
};

}  // namespace DailyBonusBalance
