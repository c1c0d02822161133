#pragma once
// How a ticket reward looks on a card: a picture that grows with the count, the count, and
// the tickets' description.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/AdvertisingTicket.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

class AdvertisingTicketViewConfigurator final : public engine::Component, public RewardViewConfigurator<AdvertisingTicket> {
public:
    static constexpr const char* m_DescriptionKey = "tickets_info_1";
    static std::string GetSprite(int count);

protected:
    RewardView View(const AdvertisingTicket& reward) override;
};

HOLLIN_CLASS(AdvertisingTicketViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
