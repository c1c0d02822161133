/*
 * Turns a ticket reward into tickets in the controller or, for an owner of the old no-ads product,
 * into a currency reward passed back through the reward collectors. A missing collaborator refuses
 * the reward and returns false.
 */
#include "ads/Tickets/AdvertisingTicketCollector.h"

#include "ads/NoAds/NoAdsDataController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/Beans.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"

bool AdvertisingTicketCollector::Collect(const AdvertisingTicket& reward) {
    const NoAdsDataController* noAds = NoAdsDataController::Instance();
    if (noAds && noAds->WasBoughtOld()) {
        auto* configurators = RewardConfiguratorsController::Instance();
        auto* collectors = m_RewardCollectorsContainer.Get();
        // The amount is scaled by the ticket count: 3 tickets become 3 * 35 = 105 hard currency.
        RewardConfig hard("currency", "None", "hard", std::to_string(reward.Count() * kHardPerTicket));
        hard.SetOrigin("tickets of an owner of the old no-ads product");
        auto currency = configurators ? configurators->ConfigureReward(hard) : nullptr;
        if (!currency || !collectors) {
            Refuse(reward, "AdvertisingTicketCollector", "no hard currency to give in place of the tickets");
            return false;
        }
        // The currency collector's own answer is returned, so a failure there also fails the
        // ticket reward.
        return collectors->CollectReward(currency.get());
    }
    auto* tickets = m_AdvertisingTicketController.Get();
    if (!tickets) {
        Refuse(reward, "AdvertisingTicketCollector", "no ticket controller in the scene");
        return false;
    }
    tickets->IncreaseTickets(reward.Count());
    return true;
}
