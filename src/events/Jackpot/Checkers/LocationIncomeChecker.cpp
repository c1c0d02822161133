#include "events/Jackpot/Checkers/LocationIncomeChecker.h"

#include "production/ProductionMaster.h"

namespace Jackpot {

bool LocationIncomeChecker::ValidateState() {
    const ProductionMaster* production = ProductionMaster::Instance();
    if (!production) return false;
    // Counted in tenths of a coin: a young mine that earns less than a coin a second earns.
    return production->GetLocationIncomeTenthsPerSecond().Sign() > 0;
}

void LocationIncomeChecker::Init(std::function<void()> validateCallback) {
    m_Callback = std::move(validateCallback);
    if (ProductionMaster* production = ProductionMaster::Instance())
        m_OnIncome = production->OnIncomePerSecChanged.Subscribe([this] {
            if (auto callback = m_Callback) callback();
        });
}

void LocationIncomeChecker::Off() {
    m_Callback = nullptr;
    m_OnIncome = {};
}

}  // namespace Jackpot
