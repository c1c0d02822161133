#include "events/Jackpot/Checkers/JackpotAdsStateChecker.h"

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsController.h"

namespace Jackpot {

bool JackpotAdsStateChecker::ValidateState() {
    if (AdsController::IsRewardReady()) return true;
    const NoAdsController* noAds = NoAdsController::Instance();
    return noAds && !noAds->WasNotBoughtNoAds();
}

void JackpotAdsStateChecker::Init(std::function<void()> validateCallback) {
    m_Callback = std::move(validateCallback);
    if (ValidateState()) return;
    auto recheck = [this] {
        if (auto callback = m_Callback) callback();
    };
    m_OnAdAvailable = AdsController::OnRewardedAdAvailableChange().Subscribe([recheck](bool) { recheck(); });
    if (NoAdsController* noAds = NoAdsController::Instance()) m_OnNoAds = noAds->ChangeNoAdsData().Subscribe(recheck);
}

void JackpotAdsStateChecker::Off() {
    m_Callback = nullptr;
    m_OnAdAvailable = {};
    m_OnNoAds = {};
}

}  // namespace Jackpot
