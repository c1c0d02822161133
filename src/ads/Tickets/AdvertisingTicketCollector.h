#pragma once
// Grants advertising tickets. An owner of the old no-ads product needs no tickets: a ticket
// reward gives 35 hard currency a ticket instead.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/AdvertisingTicket.h"
#include "world/Rewards/Collectors/RewardCollector.h"

class AdvertisingTicketCollector final : public engine::Component, public RewardCollector<AdvertisingTicket> {
public:
    static constexpr int kHardPerTicket = 35;

protected:
    bool Collect(const AdvertisingTicket& reward) override;
};

HOLLIN_CLASS(AdvertisingTicketCollector, .MonoController().Implements<IRewardCollector>());
