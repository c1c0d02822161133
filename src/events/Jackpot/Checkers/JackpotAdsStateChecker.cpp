#include "events/Jackpot/Checkers/JackpotAdsStateChecker.h"

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsController.h"

namespace Jackpot {

bool JackpotAdsStateChecker::ValidateState() {
    if (AdsController::IsRewardReady()) return true;
    const NoAdsController* noAds = NoAdsController::Instance();
    return noAds && !noAds->WasNotBoughtNoAds();
}

// Held at the start, it is taken to hold for the whole cycle: nothing is listened to.
void JackpotAdsStateChecker::Listen() {
    if (ValidateState()) return;
    Keep(AdsController::OnRewardedAdAvailableChange().Subscribe(Rechecking()));
    if (NoAdsController* noAds = NoAdsController::Instance()) Keep(noAds->ChangeNoAdsData().Subscribe(Rechecking()));
}

}  // namespace Jackpot
