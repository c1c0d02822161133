/*
 * Keeps the player's ticket balance, sells ticket packs and decides when to offer them. Load
 * restores the record, then Initing fetches the config and calls Init, which switches the feature
 * on and registers a delivery with the store for each configured pack. A purchase started by Buy
 * adds nothing itself: the delivery calls GivePack, which hands the pack's rewards to the
 * collectors. Spending tickets and watching rewarded ads both lead to ShowTicketPopUp, which only
 * raises an event.
 */
#include "ads/Tickets/AdvertisingTicketController.h"

#include <fmt/format.h>

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/services/IAnalyticEvents.h"
#include "shop/Cohort/CohortController.h"
#include "shop/StorePurchasesController.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

void AdvertisingTicketController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<AdvertisingTicketData*>(data.get());
    // No record at all is accepted quietly, and only a record of the wrong type is logged. Both
    // start from default data.
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    m_Data = record ? *record : AdvertisingTicketData();
}

MasterFSM::OperationStatus AdvertisingTicketController::Initing() {
    if (!m_Config) {
        auto* provider = m_ConfigsProvider.Get();
        if (provider) {
            auto result = provider->TryGetConfig<AdvertisingTicketConfig>();
            if (result.Success) m_Config = result.Value;
        }
        if (!m_Config) DebugExtension::LogErrorMethod(*this, "Initing: Failed to get configs");
    }
    // Runs even without a config: Init then leaves the feature off, and the step still reports
    // done, so a failed config does not hold up loading.
    Init();
    return MasterFSM::kDone;
}

void AdvertisingTicketController::Init() {
    const NoAdsDataController* noAds = NoAdsDataController::Instance();
    m_Enabled = m_Config && m_Config->m_IsEnabled && !(noAds && noAds->WasBoughtOld());
    // Dropped before the check below, so that an Init which finds the feature off also stops
    // counting rewarded ads.
    m_RewardedShown = {};
    if (!m_Enabled) {
        DebugExtension::Log(*this, "advertising tickets are off");
        return;
    }
    m_RewardedShown = AdsController::OnRewardedAdShown().Subscribe([this] { RewardedAdShown(); });
    // The store gives a granted ticket pack here, once, however the pack was bought.
    if (auto* store = m_StorePurchasesController.Get())
        for (const AdvertisingTicketRewardInfo& info : m_Config->m_AdvertisingRewardInfo) {
            const IAppType product = info.m_InApp;
            store->RegisterDelivery(product, [this, product] { GivePack(product); });
        }
}

bool AdvertisingTicketController::TryDecreaseTickets(int count, const std::string& source) {
    // Refuses a spend the balance cannot cover and changes nothing: with 5 tickets, a request for
    // 5 passes and a request for 6 returns false.
    if (m_Data.m_TicketCount - count < 0) return false;
    m_Data.m_TicketCount -= count;
    DebugExtension::Log(*this, fmt::format("ticket count: {0}", m_Data.m_TicketCount));
    // Raised after the balance is written, so a listener that reads the controller sees the same
    // number it was passed.
    m_OnTicketCountChange.Invoke(m_Data.m_TicketCount);
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent("ticket_use", {{"Type", source}, {"amount", m_Data.m_TicketCount}}, services::AnalyticType::ProductAnalytics);
    // Looks at what is left after the spend, so the reminder comes when exactly one ticket
    // remains, for example after spending 1 of 2.
    if (m_Data.m_TicketCount == 1) ShowTicketPopUp(m_TikenEndText);
    return true;
}

void AdvertisingTicketController::IncreaseTickets(int count) {
    m_Data.m_TicketCount += count;
    m_OnTicketCountChange.Invoke(m_Data.m_TicketCount);
    DebugExtension::Log(*this, fmt::format("ticket count: {0}", m_Data.m_TicketCount));
}

void AdvertisingTicketController::RewardedAdShown() {
    m_Data.m_RewardShowCount += 1;
    // From 0, the first two ads only raise the counter; the third resets it and asks for the
    // pop-up. The counter sits in m_Data, so it goes on from the loaded value.
    if (m_Data.m_RewardShowCount < 3) return;
    m_Data.m_RewardShowCount = 0;
    ShowTicketPopUp(m_RewardText);
}

void AdvertisingTicketController::ShowTicketPopUp(const std::string& text) {
    // The pop-up exists only while the feature is on.
    if (!m_Enabled) return;
    const auto* cohorts = m_CohortController.Get();
    const int cohort = cohorts ? cohorts->GetCohort() : 0;
    // The cohort is a position in the list, so with two entries only 0 and 1 are accepted. The
    // negative test comes first because the cast would turn -1 into a huge index.
    if (cohort < 0 || static_cast<std::size_t>(cohort) >= m_Config->m_BuyTicketWindowConfig.size()) {
        DebugExtension::LogError(*this, fmt::format("no ticket pop-up packs for cohort {0}: the pop-up is not shown", cohort));
        return;
    }
    const BuyTicketWindowConfig& packs = m_Config->m_BuyTicketWindowConfig[static_cast<std::size_t>(cohort)];
    DebugExtension::Log(*this, fmt::format("ticket pop-up \"{0}\": {1} or {2}", text, ToString(packs.m_FirstInApp), ToString(packs.m_SecondInApp)));
    // Only the text travels with the event. The packs looked up above serve the range check and
    // the log; PopUpOffers finds them again by the same cohort rule.
    m_OnShowTicketPopUp.Invoke(text);
}

AdvertisingTicketController::PackOffer AdvertisingTicketController::MakeOffer(IAppType product) const {
    PackOffer offer;
    offer.product = product;
    auto* views = m_RewardViewConfiguratorsContainer.Get();
    if (!views) views = RewardViewConfiguratorsContainer::Instance();
    for (const auto& reward : PackRewards(product))
        if (auto view = views ? views->Configure(reward.get()) : std::nullopt) offer.views.push_back(std::move(*view));
    // The old count comes from the first entry for the product, and 0 stays in place when there is
    // none.
    if (m_Config)
        for (const AdvertisingTicketRewardInfo& info : m_Config->m_AdvertisingRewardInfo)
            if (info.m_InApp == product) {
                offer.oldReward = info.m_OldCount;
                break;
            }
    if (const auto* store = m_StorePurchasesController.Get()) offer.price = store->GetPrice(product);
    return offer;
}

std::vector<AdvertisingTicketController::PackOffer> AdvertisingTicketController::PopUpOffers() const {
    if (!m_Config) return {};
    // Without a cohort controller the first entry is used, as in ShowTicketPopUp. The two lookups
    // must agree, or the pop-up would offer other packs than those logged.
    const auto* cohorts = m_CohortController.Get();
    const int cohort = cohorts ? cohorts->GetCohort() : 0;
    if (cohort < 0 || static_cast<std::size_t>(cohort) >= m_Config->m_BuyTicketWindowConfig.size()) return {};
    const BuyTicketWindowConfig& packs = m_Config->m_BuyTicketWindowConfig[static_cast<std::size_t>(cohort)];
    return {MakeOffer(packs.m_FirstInApp), MakeOffer(packs.m_SecondInApp)};
}

std::vector<AdvertisingTicketController::PackOffer> AdvertisingTicketController::ShopOffers() const {
    std::vector<PackOffer> offers;
    if (!m_Config) return offers;
    for (const AdvertisingTicketRewardInfo& info : m_Config->m_AdvertisingRewardInfo) offers.push_back(MakeOffer(info.m_InApp));
    return offers;
}

// Gathers the pack's contents for both the offer's display and the delivery, so what is shown and
// what is given come from the same entries. Each matching entry adds its main reward, then its
// hard reward.
std::vector<std::shared_ptr<IReward>> AdvertisingTicketController::PackRewards(IAppType product) const {
    std::vector<RewardConfig> configs;
    if (m_Config)
        for (const AdvertisingTicketRewardInfo& info : m_Config->m_AdvertisingRewardInfo)
            if (info.m_InApp == product) {
                configs.push_back(info.m_RewardConfig);
                configs.push_back(info.m_HardRewardConfig);
            }
    std::vector<std::shared_ptr<IReward>> rewards;
    auto* configurators = RewardConfiguratorsController::Instance();
    if (!configurators) return rewards;
    // A config that gives nothing (an empty hard reward) is left out.
    for (const RewardConfig& config : configs)
        if (!config.RewardType().empty())
            if (auto reward = configurators->ConfigureReward(config)) rewards.push_back(std::move(reward));
    return rewards;
}

void AdvertisingTicketController::GivePack(IAppType product) {
    auto* collectors = m_RewardCollectorsContainer.Get();
    for (const auto& reward : PackRewards(product)) {
        // Rewards are given one by one, and a failure is logged without stopping the rest, so a
        // pack can be given in part.
        if (!collectors || !collectors->CollectReward(reward.get()))
            DebugExtension::LogError(*this, "a reward of the ticket pack " + ToString(product) + " was not given");
    }
    DebugExtension::Log(*this, fmt::format("ticket count: {0}", m_Data.m_TicketCount));
}

void AdvertisingTicketController::Buy(IAppType product, std::function<void(bool)> done) {
    auto* store = m_StorePurchasesController.Get();
    if (!store) {
        DebugExtension::LogError(*this, "no store: the ticket pack is not bought");
        if (done) done(false);
        return;
    }
    // The callback gets true for the Granted outcome alone; every other outcome arrives as false.
    // With no store, the branch above answers false before Buy returns.
    store->Buy(product, [done = std::move(done)](services::PurchaseOutcome outcome) {
        if (done) done(outcome == services::PurchaseOutcome::Granted);
    });
}
