#pragma once
// The hard-currency price of opening the next shaft: it grows by a power of ten per shaft,
// shrinks as the location's income grows and stays within the shaft's bounds.
#include <memory>

#include "core/BigIntegerWrapper.h"
#include "production/IProductionIncome.h"
#include "production/ShaftHardPrice/ShaftHardPriceConfig.h"

namespace CoreGameplay::ShaftHardPrice {

class ShaftHardPriceController {
public:
    // What a shaft costs while no price table is loaded: more than any wallet holds, so a
    // broken table never opens shafts for free.
    static constexpr long m_PriceWithoutConfig = 1000000000L;

    // The price of opening shaft `shaftNumber` (the count of shafts before the purchase).
    Utility::Datas::BigIntegerWrapper GetCost(int shaftNumber) const;

    void SetConfig(std::shared_ptr<const ShaftHardPriceConfig> config) { m_ShaftHardPriceConfig = std::move(config); }
    const std::shared_ptr<const ShaftHardPriceConfig>& Config() const { return m_ShaftHardPriceConfig; }
    // Without one the income counts as zero and the raw price is not divided.
    void SetIncomeSource(const IProductionIncome* income) { m_Income = income; }

private:
    std::shared_ptr<const ShaftHardPriceConfig> m_ShaftHardPriceConfig;
    Utility::Datas::BigIntegerWrapper m_Zero;
    const IProductionIncome* m_Income = nullptr;
};

}  // namespace CoreGameplay::ShaftHardPrice
