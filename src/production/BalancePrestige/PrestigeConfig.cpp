/*
 * Stores a location's prices and factors and looks them up by prestige level. The two lists are
 * indexed differently: prices are shifted by one because the first is the opening price, factors
 * are not.
 */
#include "production/BalancePrestige/PrestigeConfig.h"

#include "core/DebugExtension.h"

namespace CoreGameplay::BalancePrestige {

using Utility::Datas::BigIntegerWrapper;

// m_OpenPrice reads the first price before the vector is moved away. An empty list gives an
// opening price of 0.
PrestigeConfig::PrestigeConfig(const ::LocationKey& location, std::vector<double> prices, std::vector<float> factors,
                               std::int32_t pricePrestigeLevel, std::int32_t hardReward, std::int32_t maxLvl)
    : m_LocationKey(location), m_OpenPrice(prices.empty() ? 0.0 : prices.front()), m_PricePrestigeLevel(pricePrestigeLevel),
      m_PrestigePrices(std::move(prices)), m_PrestigeFactor(std::move(factors)), m_HardReward(hardReward), m_MaxLvl(maxLvl) {}

// With prices 100, 500 and 2000, level -1 gives 100, level 0 gives 500, level 1 gives 2000 and
// level 2 gives -1.
BigIntegerWrapper PrestigeConfig::GetPrestigePrice(int level) const {
    long index = static_cast<long>(level) + 1;
    if (index < 0 || index >= static_cast<long>(m_PrestigePrices.size())) return BigIntegerWrapper(-1);
    return BigIntegerWrapper(m_PrestigePrices[static_cast<std::size_t>(index)]);
}

float PrestigeConfig::GetPrestigeBonus(int level) const {
    // Level 0 reads the first factor; a negative level is refused before the cast to an unsigned
    // index.
    if (level < 0 || level >= static_cast<int>(m_PrestigeFactor.size())) {
        engine::Debug::LogError("PrestigeConfig.GetPrestigeBonus level out array!");
        return -1;
    }
    return m_PrestigeFactor[static_cast<std::size_t>(level)];
}

}  // namespace CoreGameplay::BalancePrestige
