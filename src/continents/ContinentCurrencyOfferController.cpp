/*
 * Sells gem packs for hard currency and store products with fixed rewards, one of which is a daily
 * delivery that runs for a limited time. StartPurchase only asks the store to sell; the rewards
 * are paid by Grant, which Init registers as the delivery handler of the store products.
 * UpdateSettings rebuilds the window settings from the saved records and passes them to the views
 * after a grant, a collection or the delivery's end. Super managers that came with the delivery
 * are taken back by CheckDeliveryEnd, which Update polls.
 */
#include "continents/ContinentCurrencyOfferController.h"

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "core/TextUtility.h"
#include "core/Timer/TimeMaster.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "supermanagers/SuperManagerAnalytic.h"
#include "world/Rewards/RewardsConstants.h"

using Utility::Datas::BigIntegerWrapper;
using Utils::Timer::TimeMaster;

namespace {

constexpr int kCurrencies = 3;

// These are fixed 24-hour days, not calendar days: Days(30) is 720 hours.
std::chrono::hours Days(int days) { return std::chrono::hours(24 * days); }

}  // namespace

// The key is the offer's index, which also selects its product in InApps and its saved record, so
// reordering the entries would pay buyers the rewards of another offer.
std::map<int, std::vector<RewardConfig>> ContinentCurrencyOfferController::GetConfig() {
    const std::string currency = RewardsConstants::CurrencyRewardType;
    const std::string gems = RewardsConstants::ContinentCurrency;
    const std::string booster = RewardsConstants::ContinentTasksBooster;
    return {
        {0,
         {{currency, "Continent1", gems, "50000"}, {currency, "Continent2", gems, "7500"}, {booster, "{Island:Continent2|Location:Location5}", "5", "1"}}},
        {1,
         {{currency, "Continent1", gems, "105000"},
          {currency, "Continent2", gems, "25000"},
          {currency, "Continent3", gems, "3500"},
          {booster, "{Island:Continent3|Location:Location5}", "5", "1"}}},
        {2,
         {{currency, "Continent1", gems, "240000"},
          {currency, "Continent2", gems, "55000"},
          {currency, "Continent3", gems, "3500"},
          {booster, "{Island:Continent1|Location:Location10}", "5", "1"}}},
        {3, {{RewardsConstants::SuperManager, "Continent1", "12", "0"}}},
    };
}

// Scans from the top, so with ascending thresholds it finds the highest one the level has passed.
// The comparison is strict: if the thresholds were 5, 10 and 15, level 11 would give 1, level 10
// would give 0 and level 5 would give -1.
int ContinentCurrencyOfferController::GetOfferIndexByLevel(int level) {
    const auto& levels = ContinentOffersConstants::m_LevelsSettings;
    for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i)
        if (levels[i] < level) return i;
    return -1;
}

// Until the end only the dates count, so a caller that pays out must check BuyCount itself, as
// Collect does. After a collection on Monday at 09:00, Tuesday at 09:00 still waits and a moment
// later is ready, provided the delivery has not ended.
DeliveryState ContinentCurrencyOfferController::GetDeliveryState(const ContinentOfferData& record, DateTime now) {
    DeliveryState state;
    state.m_End = record.LastBuyDate() + Days(ContinentOffersConstants::m_CountDays);
    state.m_NextCollect = record.LastCollected() + Days(1);
    state.m_CountCollected = record.CountCollected();
    // The end moment itself still belongs to the delivery. After it, a player who has bought sees
    // nothing, and one who has not gets the purchase look.
    if (now > state.m_End)
        state.m_Look = record.BuyCount() > 0 ? DeliveryState::Look::Hidden : DeliveryState::Look::Buy;
    else
        state.m_Look = now > state.m_NextCollect ? DeliveryState::Look::CollectReady : DeliveryState::Look::CollectWaiting;
    return state;
}

MasterFSM::OperationStatus ContinentCurrencyOfferController::PreInit() {
    SetInstance(this);
    if (!m_Data) m_Data = std::make_unique<ContinentOfferDatas>();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ContinentCurrencyOfferController::Initing() {
    if (m_HasPendingServices) {
        m_HasPendingServices = false;
        // Init overwrites m_Services, so the views are picked beforehand; views already set win
        // over those in the pending set.
        IContinentCurrencyOfferViews* views = m_Services.views ? m_Services.views : m_PendingServices.views;
        Init(std::move(m_PendingServices));
        m_Services.views = views;
    }
    return MasterFSM::kDone;
}

// Adopts only a record of the expected type. Null gives defaults silently, any other type gives
// them after an error is logged.
void ContinentCurrencyOfferController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<ContinentOfferDatas*>(data.get());
    if (data && !record) engine::Debug::LogError(std::string("ContinentCurrencyOfferController >>> unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<ContinentOfferDatas>();
    }
    // A record cut short keeps the offers it has and gets fresh entries for the rest.
    if (m_Data->m_ContinentOfferData.size() < ContinentOfferDatas::m_MaxContinentOffer)
        m_Data->m_ContinentOfferData.resize(ContinentOfferDatas::m_MaxContinentOffer);
}

// Creates missing entries on demand: index 3 in a list of two grows it to four. The index must not
// be negative, and growth can invalidate a reference taken earlier.
ContinentOfferData& ContinentCurrencyOfferController::RecordAt(int index) {
    if (!m_Data) m_Data = std::make_unique<ContinentOfferDatas>();
    auto& list = m_Data->m_ContinentOfferData;
    if (index >= static_cast<int>(list.size())) list.resize(index + 1);
    return list[index];
}

std::string ContinentCurrencyOfferController::Localize(const std::string& key) const {
    return m_Services.localize ? m_Services.localize(key) : key;
}

void ContinentCurrencyOfferController::Init(Services services) {
    m_Services = std::move(services);
    if (!m_Data) m_Data = std::make_unique<ContinentOfferDatas>();
    // Filled before the handlers are registered, because Grant reads these rewards and may be
    // called from then on.
    m_Configs = GetConfig();
    if (!m_Services.registerDelivery) return;
    engine::Ref<ContinentCurrencyOfferController> self(this);
    for (int i = 0; i < static_cast<int>(ContinentOffersConstants::InApps.size()); ++i)
        m_Services.registerDelivery(ContinentOffersConstants::InApps[i], [self, i] {
            if (self) self->Grant(i);
        });
}

void ContinentCurrencyOfferController::UpdateSettings() {
    // Comes first so that the settings below are built after an ended delivery has given up its
    // managers.
    CheckDeliveryEnd();
    const std::optional<int> mine = m_Services.frontierMine ? m_Services.frontierMine() : std::nullopt;
    // Without a frontier mine the index is -1, which BuildOfferSettings turns into empty settings,
    // as it does for an offer already bought.
    const int index = mine ? GetOfferIndexByLevel(*mine) : -1;
    bool available = true;
    if (index >= 0) {
        const auto& list = m_Data->m_ContinentOfferData;
        available = index >= static_cast<int>(list.size()) || list[index].BuyCount() < 1;
    }
    m_GemSettings = BuildGemSettings();
    m_OfferSettings = BuildOfferSettings(index, available);
    m_DeliverySettings = BuildDeliverySettings();
    if (auto* views = m_Services.views) {
        views->SetGemSettings(m_GemSettings);
        views->SetOfferSettings(m_OfferSettings, m_IsFakeShow);
        views->SetDeliverySettings(m_DeliverySettings, GetDeliveryState(RecordAt(ContinentOffersConstants::m_IndexDeliveryOffer), TimeMaster::Now()),
                                   ContinentOffersConstants::m_CountDays);
    }
}

// Builds one card per currency. Where a reward sum is known the card can be bought; otherwise it
// shows 0, names the level from m_CauseOffOfferLevels and has no buy action.
ContinentCurrencyGemsOfferSettings ContinentCurrencyOfferController::BuildGemSettings() {
    ContinentCurrencyGemsOfferSettings settings;
    const auto sums = m_Services.rewardSums ? m_Services.rewardSums() : std::nullopt;
    engine::Ref<ContinentCurrencyOfferController> self(this);
    for (int t = 0; t < kCurrencies; ++t) {
        const auto type = static_cast<ContinentCurrencyType>(t);
        ShopCardGemSettings card;
        card.m_ContinentCurrencyType = type;
        card.m_Price = m_Price;
        // The localization keys count from 1, so currency 0 uses the key ending in 1.
        card.m_NameOffer = Localize(m_GemsNameKey + std::to_string(t + 1));
        card.m_Icon = m_Services.gemIcon ? m_Services.gemIcon(type) : std::string();
        const bool has = sums && t < static_cast<int>(sums->size()) && (*sums)[t].has_value();
        if (!has) {
            card.m_RewardCount = BigIntegerWrapper(0.0);
            card.m_CauseOffOffer = TextUtility::Replace(Localize(m_CauseKey), "{0}", std::to_string(ContinentOffersConstants::m_CauseOffOfferLevels[t]));
        } else {
            card.m_RewardCount = *(*sums)[t];
            // The action keeps its own count, so the player receives the amount shown on the card
            // even if the sums change before the tap.
            const BigIntegerWrapper count = card.m_RewardCount;
            card.m_Buy = [self, count, type](std::function<void()> done) {
                if (self) self->BuyGem(m_Price, count, type, std::move(done));
            };
        }
        settings.AddSettings(std::move(card));
    }
    return settings;
}

void ContinentCurrencyOfferController::StartPurchase(int index, std::function<void()> done) {
    const IAppType product = ContinentOffersConstants::InApps[index];
    if (!m_Services.buy) return engine::Debug::LogError("ContinentCurrencyOfferController >>> no store: " + ToString(product) + " cannot be bought");
    // Only the caller's follow-up runs here, and only when the store reports the purchase as
    // granted; no reward is paid at this point.
    m_Services.buy(product, [done = std::move(done)](bool granted) {
        if (granted && done) done();
    });
}

ContinentCurrencyOfferSettings ContinentCurrencyOfferController::BuildOfferSettings(int index, bool available) {
    ContinentCurrencyOfferSettings settings;
    // Default settings stand for no offer: no threshold passed, already bought, or an index
    // without a product.
    if (index < 0 || !available || index >= static_cast<int>(ContinentOffersConstants::InApps.size())) return settings;
    settings.m_LastAvailableIndex = index;
    settings.m_IappIndex = index;
    settings.m_TargetMine = ContinentOffersConstants::m_LevelsSettings[index];
    const IAppType product = ContinentOffersConstants::InApps[index];
    settings.m_PriceText = m_Services.priceText ? m_Services.priceText(product) : std::string();
    engine::Ref<ContinentCurrencyOfferController> self(this);
    settings.m_Buy = [self, index](std::function<void()> done) {
        if (self) self->StartPurchase(index, std::move(done));
    };
    return settings;
}

ContinentCurrencyOfferSettings ContinentCurrencyOfferController::BuildDeliverySettings() {
    ContinentCurrencyOfferSettings settings;
    const int index = ContinentOffersConstants::m_IndexDeliveryOffer;
    settings.m_LastAvailableIndex = 0;
    settings.m_IappIndex = index;
    // The price is asked for DayVIPDelivery while the purchase uses InApps at this index, so both
    // must name the same product.
    settings.m_PriceText = m_Services.priceText ? m_Services.priceText(IAppType::DayVIPDelivery) : std::string();
    engine::Ref<ContinentCurrencyOfferController> self(this);
    settings.m_Buy = [self, index](std::function<void()> done) {
        if (self) self->StartPurchase(index, std::move(done));
    };
    settings.m_Collect = [self](int amount, int offer) {
        if (self) self->Collect(amount, offer);
    };
    return settings;
}

// Payment comes before the gems and the callback, so a refused payment or a missing tryBuyHard
// gives nothing. Being offline stops the purchase too, but without an isOnline service the player
// counts as online.
void ContinentCurrencyOfferController::BuyGem(std::optional<float> price, std::optional<BigIntegerWrapper> count, ContinentCurrencyType type,
                                              std::function<void()> callback) {
    if (!price || !count) return engine::Debug::LogError("ContinentCurrencyOfferController >>> price == null || count == null)");
    if (m_Services.isOnline && !m_Services.isOnline()) {
        if (m_Services.showNoInternet) m_Services.showNoInternet();
        return;
    }
    const BigIntegerWrapper cost(static_cast<double>(*price));
    const std::string priceText = fmt::format("{}", *price);
    if (!m_Services.tryBuyHard || !m_Services.tryBuyHard(cost, "BuyingStore", "Gems")) {
        DebugExtension::Log(*this, fmt::format("Not enough funds to buy. Price:{}, count:{}, type:{}", priceText, count->ToString(), static_cast<int>(type)));
        return;
    }
    DebugExtension::Log(*this, fmt::format("Buy gem price:{}, count:{}, type:{}", priceText, count->ToString(), static_cast<int>(type)));
    SuperManagerAnalytic(m_Services.analytics).LogEvenContinentGemsPurchase(static_cast<int>(type), priceText, count->ToString());
    if (m_Services.addGems) m_Services.addGems(*count, type);
    if (callback) callback();
}

bool ContinentCurrencyOfferController::Collect(int count, int index) {
    ContinentOfferData& record = RecordAt(index);
    // A second tap, or a tap on a delivery never bought or ended, gives nothing.
    if (record.BuyCount() < 1 || GetDeliveryState(record, TimeMaster::Now()).m_Look != DeliveryState::Look::CollectReady) {
        engine::Debug::LogWarning("ContinentCurrencyOfferController >>> the delivery has nothing to collect now");
        return false;
    }
    if (m_Services.addHard) m_Services.addHard(BigIntegerWrapper(static_cast<double>(count)));
    // The date and the count change before the forced save, so the saved record already shows this
    // collection and the next one waits a day.
    record.SetLastCollected();
    record.AddCountCollected();
    m_OnForceSave.Invoke();
    UpdateSettings();
    return true;
}

// Runs from the store's delivery handler and ignores an index outside InApps. The new buy date
// must be written before UpdateSettings, whose CheckDeliveryEnd would otherwise judge the delivery
// by the old date.
void ContinentCurrencyOfferController::Grant(int index) {
    if (index < 0 || index >= static_cast<int>(ContinentOffersConstants::InApps.size())) return;
    const IAppType product = ContinentOffersConstants::InApps[index];
    DebugExtension::Log(*this, fmt::format("Buy offer iAppType:{}, index:{}", ToString(product), index));
    ContinentOfferData& record = RecordAt(index);
    record.AddBuyCount();
    record.SetLastBuyDate();
    record.m_GrantedManagers.clear();
    if (m_Configs.empty()) m_Configs = GetConfig();
    for (const RewardConfig& reward : m_Configs[index]) {
        if (reward.RewardType() == RewardsConstants::SuperManager) {
            const int id = std::atoi(reward.RewardSubType().c_str());
            // Ownership is asked before collectReward pays; asked afterwards, a manager just
            // received would look like one owned before and would not be noted for return.
            // Managers the player already had stay off the list and are kept.
            if (m_Services.ownsManager && !m_Services.ownsManager(id)) record.m_GrantedManagers.push_back(id);
        }
        if (m_Services.collectReward) m_Services.collectReward(reward);
    }
    const bool delivery = index == ContinentOffersConstants::m_IndexDeliveryOffer;
    if (delivery && m_Services.refreshSuperManagerShop) m_Services.refreshSuperManagerShop();
    UpdateSettings();
    if (m_Services.views) m_Services.views->ShowReward(index);
}

// Returns true only in the call that ends the delivery; the emptied list makes later calls return
// false. Redrawing is left to the caller, because UpdateSettings itself calls this method.
bool ContinentCurrencyOfferController::CheckDeliveryEnd() {
    if (!m_Data) return false;
    ContinentOfferData& record = RecordAt(ContinentOffersConstants::m_IndexDeliveryOffer);
    if (record.BuyCount() < 1 || record.m_GrantedManagers.empty()) return false;
    // The same strict comparison as in GetDeliveryState, so the managers leave when the look turns
    // to Hidden. With 30 days, a purchase on 1 March at noon UTC lasts through 31 March at noon.
    if (!(TimeMaster::Now() > record.LastBuyDate() + Days(ContinentOffersConstants::m_CountDays))) return false;
    // The list is emptied before the forced save, so the saved record no longer names managers
    // that were taken back.
    const std::vector<int> granted = std::move(record.m_GrantedManagers);
    record.m_GrantedManagers.clear();
    for (int id : granted)
        if (m_Services.removeManager) m_Services.removeManager(id);
    DebugExtension::Log(*this, "the daily delivery ended: its super managers are taken back");
    m_OnForceSave.Invoke();
    if (m_Services.refreshSuperManagerShop) m_Services.refreshSuperManagerShop();
    return true;
}

void ContinentCurrencyOfferController::Update() {
    // The delivery ends within a second of its 30 days, while the game runs.
    m_SinceCheck += engine::Time::DeltaTime();
    if (m_SinceCheck < 1) return;
    m_SinceCheck = 0;
    // UpdateSettings calls CheckDeliveryEnd again, which now finds an empty list and returns at
    // once.
    if (CheckDeliveryEnd()) UpdateSettings();
}
