/*
 * Turns a ticket reward into the card that shows it, with the picture chosen by ticket count and
 * the description localized at each call.
 */
#include "ads/Tickets/AdvertisingTicketViewConfigurator.h"

#include "data/Localization/Localization.h"

// Bounds are inclusive and tested in rising order: 10 gives art_tickets1, 11 gives art_tickets2.
std::string AdvertisingTicketViewConfigurator::GetSprite(int count) {
    if (count <= 10) return "art_tickets1";
    if (count <= 28) return "art_tickets2";
    if (count <= 60) return "art_tickets3";
    if (count <= 150) return "art_tickets4";
    if (count <= 450) return "art_tickets5";
    if (count <= 1000) return "art_tickets6";
    return "art_tickets1";
}

RewardView AdvertisingTicketViewConfigurator::View(const AdvertisingTicket& reward) {
    return RewardView(GetSprite(reward.Count()), reward.Count(), Utility::Localization::Localize(m_DescriptionKey), "AdvertisingTicket", "AdvertisingTicket");
}
