/*
 * Shows a rewarded video and grants the reward only after it reports success. The callback
 * receives true only if the grant itself worked too.
 */
#include "events/Jackpot/JackpotRewardCollector.h"

#include "ads/NoAds/NoAdsController.h"
#include "core/Hollin/Beans.h"
#include "events/Jackpot/JackpotConstants.h"
#include "platform/engine/Log.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

namespace Jackpot {

void JackpotRewardCollector::CollectReward(std::function<void(bool)> collectCallback) {
    IRewardAdsViewer* ads = m_Ads ? m_Ads : NoAdsController::Instance();
    if (!ads) {
        engine::Debug::LogError("JackpotRewardCollector >> no video router: nothing is granted");
        if (collectCallback) collectCallback(false);
        return;
    }
    // The reward offered at the claim: a cycle that restarts while the video plays draws anew,
    // and the player is owed what the window showed.
    std::shared_ptr<IReward> offered = m_RewardHolder ? m_RewardHolder->GetReward() : nullptr;
    // The lambda shares ownership of the reward and does not capture this, so the collector may be
    // gone when the video ends. A collectors pointer passed to the constructor must still be valid
    // then.
    ads->ShowRewardedAd(
        [reward = std::move(offered), collectors = m_Collectors, collectCallback = std::move(collectCallback)](bool success) {
            if (success) {
                // Looked up after the video, so the container in use at that moment does the
                // granting.
                IRewardCollectorsContainer* container = collectors ? collectors : Hollin::Beans::Find<IRewardCollectorsContainer>();
                if (!reward || !container || !container->CollectReward(reward.get())) {
                    engine::Debug::LogError("JackpotRewardCollector >> the video was watched but the reward could not be granted");
                    success = false;
                }
            }
            if (collectCallback) collectCallback(success);
        },
        JackpotConstants::AdsSource, nullptr);
}

}  // namespace Jackpot
