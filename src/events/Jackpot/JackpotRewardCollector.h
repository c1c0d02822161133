#pragma once
// Grants the reward on offer for a rewarded video, through the game's one video router.
#include <memory>

#include "events/Jackpot/Mechanic/IJackpotRewardCollector.h"
#include "events/Jackpot/Mechanic/IJackpotRewardHolder.h"

class IRewardAdsViewer;
class IRewardCollectorsContainer;

namespace Jackpot {

class JackpotRewardCollector final : public JackpotMechanic::Runtime::IJackpotRewardCollector {
public:
    // Without a router or reward collectors given, the game's are looked up at each claim.
    explicit JackpotRewardCollector(std::shared_ptr<JackpotMechanic::Runtime::IJackpotRewardHolder> rewardHolder,
                                    IRewardAdsViewer* ads = nullptr, IRewardCollectorsContainer* collectors = nullptr)
        : m_RewardHolder(std::move(rewardHolder)), m_Ads(ads), m_Collectors(collectors) {}

    void CollectReward(std::function<void(bool)> collectCallback) override;

private:
    std::shared_ptr<JackpotMechanic::Runtime::IJackpotRewardHolder> m_RewardHolder;
    IRewardAdsViewer* m_Ads = nullptr;
    IRewardCollectorsContainer* m_Collectors = nullptr;
};

}  // namespace Jackpot
