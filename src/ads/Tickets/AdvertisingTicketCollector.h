#pragma once
// Grants advertising tickets. An owner of the old no-ads product needs no tickets: a ticket
// reward gives 35 hard currency a ticket instead.
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "world/Rewards/AdvertisingTicket.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

class AdvertisingTicketCollector final : public engine::Component, public RewardCollector<AdvertisingTicket>, public Hollin::Injectable {
public:
    static constexpr int kHardPerTicket = 35;

protected:
    bool Collect(const AdvertisingTicket& reward) override;
private:
    Hollin::Inject<IRewardCollectorsContainer> m_RewardCollectorsContainer{this};
    Hollin::Inject<AdvertisingTicketController> m_AdvertisingTicketController{this};
};

HOLLIN_CLASS(AdvertisingTicketCollector, .MonoController().Implements<IRewardCollector>());
