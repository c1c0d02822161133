#include "events/Jackpot/Checkers/LocationIncomeChecker.h"

#include "production/ProductionMaster.h"

namespace Jackpot {

bool LocationIncomeChecker::ValidateState() {
    const ProductionMaster* production = ProductionMaster::Instance();
    if (!production) return false;
    // Counted in tenths of a coin: a young mine that earns less than a coin a second earns.
    return production->GetLocationIncomeTenthsPerSecond().Sign() > 0;
}

void LocationIncomeChecker::Listen() {
    if (ProductionMaster* production = ProductionMaster::Instance()) Keep(production->OnIncomePerSecChanged.Subscribe(Rechecking()));
}

}  // namespace Jackpot
