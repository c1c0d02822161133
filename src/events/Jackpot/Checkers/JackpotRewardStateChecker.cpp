/*
 * Asks the holder for its reward anew at each check, so a recheck judges the current offer.
 */
#include "events/Jackpot/Checkers/JackpotRewardStateChecker.h"

#include "core/Hollin/Beans.h"
#include "production/ProductionMaster.h"
#include "world/Locations/ICurrentLocation.h"
#include "world/Rewards/CurrencyReward.h"

namespace Jackpot {

bool JackpotRewardStateChecker::ValidateState() {
    std::shared_ptr<IReward> reward = m_Holder ? m_Holder->GetReward() : nullptr;
    // Having no holder or no reward counts as not holding.
    if (!reward) return false;
    const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
    return !currency || currency->RewardValue().Sign() > 0;
}

void JackpotRewardStateChecker::Listen() {
    // A source absent at this moment is skipped, and is looked for again at the next Init.
    if (ProductionMaster* production = ProductionMaster::Instance()) Keep(production->OnIncomePerSecChanged.Subscribe(Rechecking()));
    if (auto* locations = Hollin::Beans::Find<ICurrentLocation>()) Keep(locations->OnAfterLocationChange().Subscribe(Rechecking()));
}

}  // namespace Jackpot
