#pragma once
// One continent mine of the task table: its chain of tasks, where it is, what it costs and
// what the whole chain pays per gem type.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "continents/TaskConfig.h"
#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"

class MineTasksConfig {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    // Entry i sums the amounts of reward group i + 1 (blue, purple, yellow gems); empty when
    // no task carries that group.
    using RewardSums = std::array<std::optional<BigIntegerWrapper>, 3>;

    MineTasksConfig(std::vector<TaskConfig> tasks, LocationKey location, int mineIndex, BigIntegerWrapper price, Island priceCurrencyIsland,
                    RewardSums sumAllRewards)
        : m_Tasks(std::move(tasks)),
          m_LocationKey(location),
          m_MineIndex(mineIndex),
          m_Price(std::move(price)),
          m_PriceCurrencyIsland(priceCurrencyIsland),
          m_SumAllRewards(std::move(sumAllRewards)) {}

    // In chain order.
    const std::vector<TaskConfig>& Tasks() const { return m_Tasks; }
    const LocationKey& GetLocationKey() const { return m_LocationKey; }
    // Counted from 1 in table order.
    int MineIndex() const { return m_MineIndex; }
    const BigIntegerWrapper& Price() const { return m_Price; }
    Island PriceCurrencyIsland() const { return m_PriceCurrencyIsland; }
    const RewardSums& SumAllRewards() const { return m_SumAllRewards; }

private:
    std::vector<TaskConfig> m_Tasks;
    LocationKey m_LocationKey;
    int m_MineIndex;
    BigIntegerWrapper m_Price;
    Island m_PriceCurrencyIsland;
    RewardSums m_SumAllRewards;
};
