#include "events/Jackpot/Checkers/JackpotRewardStateChecker.h"

#include "core/Hollin/Beans.h"
#include "production/ProductionMaster.h"
#include "world/Locations/ICurrentLocation.h"
#include "world/Rewards/CurrencyReward.h"

namespace Jackpot {

bool JackpotRewardStateChecker::ValidateState() {
    std::shared_ptr<IReward> reward = m_Holder ? m_Holder->GetReward() : nullptr;
    if (!reward) return false;
    const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
    return !currency || currency->RewardValue().Sign() > 0;
}

void JackpotRewardStateChecker::Init(std::function<void()> validateCallback) {
    m_Callback = std::move(validateCallback);
    auto recheck = [this] {
        if (auto callback = m_Callback) callback();
    };
    if (ProductionMaster* production = ProductionMaster::Instance()) m_OnIncome = production->OnIncomePerSecChanged.Subscribe(recheck);
    if (auto* locations = Hollin::Beans::Find<ICurrentLocation>())
        m_OnLocation = locations->OnAfterLocationChange().Subscribe([recheck](LocationKey) { recheck(); });
}

void JackpotRewardStateChecker::Off() {
    m_Callback = nullptr;
    m_OnIncome = {};
    m_OnLocation = {};
}

}  // namespace Jackpot
