/*
 * Fetches the price table when the scene stage starts and computes a shaft's price from it on
 * request. GetCost reads the income afresh on each call, so the price follows production without
 * any notification.
 */
#include "production/ShaftHardPrice/ShaftHardPriceController.h"

#include <cmath>

#include "core/BitIntegerWrapperExtension.h"
#include "core/DebugExtension.h"

namespace CoreGameplay::ShaftHardPrice {

using Utility::Datas::BigIntegerWrapper;
using Utility::Datas::BitIntegerWrapperExtension;

MasterFSM::OperationStatus ShaftHardPriceController::Initing() {
    // The old table is dropped first, so a failed lookup leaves none and GetCost falls back to its
    // fixed price.
    m_ShaftHardPriceConfig = nullptr;
    if (m_ConfigsProvider) {
        auto config = m_ConfigsProvider->TryGetConfig<ShaftHardPriceConfig>();
        if (config.Success) m_ShaftHardPriceConfig = config.Value;
    }
    return MasterFSM::kDone;
}

BigIntegerWrapper ShaftHardPriceController::GetCost(int shaftNumber) const {
    const auto& config = m_ShaftHardPriceConfig;
    if (!config || config->ShaftsInfo().empty()) {
        DebugExtension::LogError(*this, "no ShaftHardPriceConfig, shaft " + std::to_string(shaftNumber) + " has no hard price");
        return BigIntegerWrapper(m_PriceWithoutConfig);
    }
    const auto& shafts = config->ShaftsInfo();
    int n = shaftNumber < 0 ? 0 : shaftNumber;
    if (n >= static_cast<int>(shafts.size())) {
        DebugExtension::LogError(*this, "no price bounds for shaft " + std::to_string(n) + ", the last shaft's are used");
    }
    // Only the bounds fall back to the last shaft; the power of ten below still uses the real
    // number.
    const ShaftHardPriceInfo& info = shafts[std::min<std::size_t>(static_cast<std::size_t>(n), shafts.size() - 1)];
    BigIntegerWrapper min(config->IsOneMinShaftCost() ? config->MinOneCostShaft() : info.MinCost());
    BigIntegerWrapper max(info.MaxCost());

    BigIntegerWrapper income = m_Zero;
    if (m_Income) income = m_Income->GetLocationBaseProductivity() * m_Income->CurrentLocationActiveBonus();

    // In double: a power of ten this large overflows single precision by the 37th shaft.
    double raw = std::pow(10.0, n) * (n + 1.0) * config->ConstantCoefficient();
    // Past the range of double, as from shaft 309 on, the price is the maximum whatever the
    // income.
    if (!std::isfinite(raw)) return max;
    BigIntegerWrapper price(raw);
    // For shaft 2 with a coefficient of 100 the raw price is 100 * 3 * 100 = 30000. An income of
    // 1000 makes it 30, which bounds of 10 to 50 leave alone. The sign test also prevents a
    // division by zero.
    if (income.Sign() > 0) price = price / income;
    return BitIntegerWrapperExtension::Clamp(price, min, max);
}

}  // namespace CoreGameplay::ShaftHardPrice
