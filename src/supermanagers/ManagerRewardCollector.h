#pragma once
// Grants super-manager rewards (the offers' managers): the manager joins the player's at the
// highest level with every star. One the player owns already is a duplicate: it is not
// listed twice and loses nothing.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/ManagerReward.h"

class ManagerRewardCollector final : public engine::Component, public RewardCollector<ManagerReward> {
public:
    // Reported as what the player paid for the offer.
    std::string m_PriceLabel;

protected:
    bool Collect(const ManagerReward& reward) override;
};

HOLLIN_CLASS(ManagerRewardCollector, .MonoController().Implements<IRewardCollector>());
