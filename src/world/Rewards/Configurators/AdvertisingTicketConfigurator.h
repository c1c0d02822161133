/*
 * Builds a ticket reward from a config entry whose amount field holds the number of tickets; the
 * sub-type is not read.
 */
#pragma once
// "AdvertisingTicket": tickets, each replacing one rewarded video.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/AdvertisingTicket.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class AdvertisingTicketConfigurator final : public RewardConfigurator<AdvertisingTicket> {
public:
    std::string GetRewardType() const override { return RewardsConstants::AdvertisingTicket; }

protected:
    std::shared_ptr<AdvertisingTicket> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto count = read.Count("amount", config.RewardAmount());
        // Tests whether a count was read, not whether it is nonzero; without one the result is
        // null and no reward exists.
        return count ? std::make_shared<AdvertisingTicket>(*count) : nullptr;
    }
};

HOLLIN_CLASS(AdvertisingTicketConfigurator, .Controller().Implements<IRewardConfigurator>());
