/*
 * Holds one location's prestige data, set in the constructor and read through const accessors
 * afterwards. Callers can ask by level through the interface or read the raw lists, where they
 * must allow for the price list starting with the opening price.
 */
#pragma once
// One "PrestigeConfigs" table: a location's prestige prices and factors. The first price is
// the price of buying the location.
#include <cstdint>
#include <vector>

#include "production/BalancePrestige/IPrestigeConfig.h"

namespace CoreGameplay::BalancePrestige {

class PrestigeConfig final : public IPrestigeConfig {
public:
    // `prices` must not be empty.
    PrestigeConfig(const ::LocationKey& location, std::vector<double> prices, std::vector<float> factors,
                   std::int32_t pricePrestigeLevel, std::int32_t hardReward, std::int32_t maxLvl);

    const ::LocationKey& LocationKey() const override { return m_LocationKey; }
    // The same value as GetPrestigePrice(-1), kept as a member so that it can be returned by
    // reference.
    const Utility::Datas::BigIntegerWrapper& OpenPrice() const override { return m_OpenPrice; }
    Utility::Datas::BigIntegerWrapper GetPrestigePrice(int level) const override;
    float GetPrestigeBonus(int level) const override;

    std::int32_t PricePrestigeLevel() const { return m_PricePrestigeLevel; }
    std::int32_t HardReward() const { return m_HardReward; }
    std::int32_t MaxLvl() const { return m_MaxLvl; }
    const std::vector<double>& PrestigePrices() const { return m_PrestigePrices; }
    const std::vector<float>& PrestigeFactor() const { return m_PrestigeFactor; }

private:
    ::LocationKey m_LocationKey;
    // Must stay declared before m_PrestigePrices. Members are initialised in declaration order,
    // and the constructor takes the first price from the vector that m_PrestigePrices then moves
    // from.
    Utility::Datas::BigIntegerWrapper m_OpenPrice;
    std::int32_t m_PricePrestigeLevel;
    std::vector<double> m_PrestigePrices;
    // Entry i belongs to prestige level i, whereas the price for that level is entry i + 1 of
    // m_PrestigePrices.
    std::vector<float> m_PrestigeFactor;
    std::int32_t m_HardReward;
    std::int32_t m_MaxLvl;
};

}  // namespace CoreGameplay::BalancePrestige
