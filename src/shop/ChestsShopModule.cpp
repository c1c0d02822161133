/*
 * Decides for each chest card whether it is offered for a rewarded video or for hard currency, and
 * carries out both ways of getting it. Init settles whether free chests are on, then InitChest
 * sets each card's state from the view table and the saved record. A wait is kept as a countdown
 * in m_TimerMap, and Update fires it and sets the card up again. Both the video and the purchase
 * go through Open, announce the result with OnChestOpened and refresh the card.
 */
#include "shop/ChestsShopModule.h"

#include <algorithm>
#include <cmath>

#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "platform/engine/Log.h"
#include "platform/services/IAnalyticEvents.h"
#include "platform/services/IRewardedAds.h"
#include "platform/services/ISoundPlayer.h"
#include "shop/ChestDataController.h"
#include "shop/ShopController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Locations/IInternetChecker.h"
#include "ui/Hud/NoInternetPopup.h"

using Utils::Timer::TimeMaster;

namespace {

// Rounds down, so 59.9 seconds count as 59.
long long WholeSeconds(TimeSpan span) { return static_cast<long long>(std::floor(SpanToSeconds(span))); }

void LogMissingEntry(int id) { engine::Debug::LogError("couldn't find chest  config with id [" + std::to_string(id) + "]"); }

void PlayPurchase() {
    if (auto* sound = Hollin::Beans::Find<services::ISoundPlayer>()) sound->PlaySoudByType(services::SoundType::shop_purchase);
}

}  // namespace

// The owner reference tells whether the card still exists. The card pointer itself cannot, so the
// owner is tested before the card is used.
void ChestsShopModule::AddChest(engine::Component* owner, IChestCard* card) {
    if (card) m_Chests.push_back({engine::Ref<engine::Component>(owner), card});
}

// Without a controller the views live in this module only and are not part of the saves.
ChestsData& ChestsShopModule::Data() {
    if (ChestDataController* controller = ChestDataController::Instance()) return controller->GetChestsData();
    return m_LocalData;
}

// An override, when set, beats the balance constant, and a table that is already present is not
// fetched again. Without a table free chests are switched off, but the cards are still set up for
// purchase.
void ChestsShopModule::Init() {
    auto* provider = m_Configs.Get();
    if (m_EnableOverride) {
        m_EnableAds = *m_EnableOverride;
    } else {
        m_EnableAds = false;
        if (provider) {
            auto constants = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>();
            if (constants.Success && constants.Value) m_EnableAds = constants.Value->GetValue<bool>(m_EnableModuleKey, false);
        }
    }
    if (!m_Config && provider) {
        auto table = provider->TryGetConfig<ChestsAdsConfig>();
        if (table.Success) m_Config = table.Value;
    }
    if (!m_Config) {
        if (m_EnableAds) engine::Debug::LogError(std::string("ChestsShopModule >> no ") + ChestsAdsConfigParser::m_ConfigName + ": no free chests");
        m_EnableAds = false;
    }
    InitChests();
}

void ChestsShopModule::InitChests() {
    // A card may go while another refreshes; the list is walked by index.
    for (std::size_t i = 0; i < m_Chests.size(); ++i)
        if (m_Chests[i].owner && m_Chests[i].card) InitChest(*m_Chests[i].card);
}

IChestCard* ChestsShopModule::FindCard(int chestId) const {
    for (const Slot& slot : m_Chests)
        if (slot.owner && slot.card && slot.card->Config().id == chestId) return slot.card;
    return nullptr;
}

void ChestsShopModule::ResetChest(const ChestAdsConfig& entry, ChestData& data) const {
    // A view yesterday at 23:50 that left 0 of 3 gives 3 again today at 00:05. The view's time
    // stays, so a cooldown of 1800 seconds still has 900 to run. A chest never viewed is left as
    // it is.
    if (data.m_FirstView && DateOnly(data.m_FirstView->Data()) != DateOnly(TimeMaster::Now())) data.m_ViewAmount = entry.m_AmountViewAds;
}

long long ChestsShopModule::GetCurrentTime(const ChestData& data) const {
    // The -1 stands for a chest that has not been viewed yet; InitChest tests for it.
    if (!data.m_FirstView) return -1;
    return WholeSeconds(TimeMaster::Now() - data.m_FirstView->Data());
}

long long ChestsShopModule::GetDuration(const ChestAdsConfig& entry, const ChestData& data) const {
    if (data.m_ViewAmount > 0) return entry.m_Cooldown;
    const DateTime now = TimeMaster::Now();
    return WholeSeconds(TimeMaster::StartOfDay() + std::chrono::days(1) - now);
}

// A chest without a record starts with its full allowance. Adding one can move the others in the
// vector, so do not hold an earlier reference across this call.
ChestData& ChestsShopModule::GetChestData(const ChestAdsConfig* entry, int chestId) {
    ChestsData& chests = Data();
    if (ChestData* found = chests.Find(chestId)) return *found;
    int views = 0;
    if (entry) views = entry->m_AmountViewAds;
    else LogMissingEntry(chestId);
    chests.m_ChestData.emplace_back(chestId, views);
    return chests.m_ChestData.back();
}

// With 2 of 3 views left, a cooldown of 600 and the last view 200 seconds ago, 400 seconds are
// left: the card becomes buyable and shows the wait. At 700 seconds nothing is left, and the card
// offers the video.
void ChestsShopModule::InitChest(IChestCard& card) {
    const int id = card.Config().id;
    ChestAdsSettings settings;
    const ChestAdsConfig* entry = nullptr;
    if (m_EnableAds) {
        entry = m_Config ? m_Config->Find(id) : nullptr;
        if (!entry) LogMissingEntry(id);
    }
    if (entry && entry->m_AmountViewAds >= 1) {
        ChestData& data = GetChestData(entry, id);
        ResetChest(*entry, data);
        const long long elapsed = GetCurrentTime(data);
        const long long duration = GetDuration(*entry, data);
        const long long left = elapsed != -1 && duration - elapsed > 0 ? duration - elapsed : -1;
        if (left == -1 && data.m_ViewAmount >= 1) {
            m_TimerMap[id];
            card.SetAdsState([this, &card] { AdsButtonCallback(card); },
                             {data.m_ViewAmount, entry->m_AmountViewAds, -1, true});
            return;
        }
        if (data.m_FirstView) {
            if (left >= 0 && data.m_ViewAmount <= 0) {
                const int refill = entry->m_AmountViewAds;
                // The allowance is put back before the card is set up, so that InitChest finds
                // views left. The callback carries the id and the number rather than references,
                // since the record may have moved and the card may be gone by then.
                CreateTweenTimer(id, left, [this, id, refill] {
                    if (ChestData* chest = Data().Find(id)) chest->m_ViewAmount = refill;
                    if (IChestCard* again = FindCard(id)) InitChest(*again);
                });
            } else {
                CreateTweenTimer(id, left, [this] { InitChests(); });
            }
            settings = {0, 0, static_cast<int>(left), true};
        }
    }
    // Reached with free chests off, without a table entry, with no views allowed, or during a
    // wait; only the wait changes the default settings.
    card.SetBuyableState([this, &card] { BuyCallback(card); }, settings);
}

// Keeps the moment of the end rather than a running count, so nothing has to be ticked down. A new
// wait replaces the chest's earlier one; below one second nothing is scheduled.
void ChestsShopModule::CreateTweenTimer(int id, long long seconds, std::function<void()> onEnd) {
    Countdown& countdown = m_TimerMap[id];
    if (seconds < 1) return;
    countdown.endsAt = TimeMaster::Now() + SecondsToSpan(static_cast<double>(seconds));
    countdown.onEnd = std::move(onEnd);
}

// No value means that no countdown runs. The value can be zero or negative between the end and the
// next Update.
std::optional<double> ChestsShopModule::CountdownLeft(int chestId) const {
    auto it = m_TimerMap.find(chestId);
    if (it == m_TimerMap.end() || !it->second.endsAt) return std::nullopt;
    return SpanToSeconds(*it->second.endsAt - TimeMaster::Now());
}

void ChestsShopModule::Update() {
    const DateTime now = TimeMaster::Now();
    // The callbacks run after the walk because they set cards up again, which can add to
    // m_TimerMap. Clearing the end time first makes each countdown fire once and lets its callback
    // start a new one.
    std::vector<std::function<void()>> due;
    for (auto& [id, countdown] : m_TimerMap)
        if (countdown.endsAt && *countdown.endsAt <= now) {
            countdown.endsAt.reset();
            due.push_back(std::move(countdown.onEnd));
        }
    for (auto& end : due)
        if (end) end();
}

// An opener that is set takes the place of the shop. An empty result means the chest was not
// opened: callers then count no view, or return the price.
std::optional<std::vector<CardProgressResult>> ChestsShopModule::Open(const CheastConfig& chest) {
    if (m_Opener) return m_Opener(chest);
    if (ShopController* shop = ShopController::Instance()) return shop->OpenCheast(chest);
    engine::Debug::LogError("ChestsShopModule >> no shop: chest " + std::to_string(chest.id) + " cannot be opened");
    return std::nullopt;
}

std::string ChestsShopModule::Placement(const CheastConfig& chest) {
    return chest.rarity == RarityObject::Common ? m_FreeChestCommon : m_FreeChestRare;
}

void ChestsShopModule::AdsButtonCallback(IChestCard& card) {
    if (auto* internet = Hollin::Beans::Find<IInternetChecker>(); internet && !internet->IsInternetReachable()) {
        engine::Debug::LogWarning("ChestsShopModule >> no connection: no free chest");
        NoInternetPopup::ShowPopup();
        OnNoInternet.Invoke();
        return;
    }
    auto* ads = m_RewardedAds.Get();
    if (!ads) {
        engine::Debug::LogError("ChestsShopModule >> no rewarded videos in this game: no free chest");
        return;
    }
    const int id = card.Config().id;
    // The answer may come after the module or the card has gone, so the callback keeps a checked
    // reference and the chest's id, and looks the card up afresh.
    engine::Ref<ChestsShopModule> self(this);
    ads->ShowRewarded(Placement(card.Config()), [self, id](bool rewarded) {
        ChestsShopModule* module = self.Get();
        if (!rewarded || !module) return;
        IChestCard* shown = module->FindCard(id);
        if (!shown) return engine::Debug::LogError("ChestsShopModule >> chest " + std::to_string(id) + " is gone: the view is not counted");
        // A copy, because opening the chest or a listener may remove the card that owns the
        // config.
        const CheastConfig taken = shown->Config();
        auto results = module->Open(taken);
        if (!results) return;
        // The view is counted only once the chest has opened, so an aborted video or a failed
        // opening costs nothing. The save is requested after the count, so that it includes it.
        ChestData& data = module->GetChestData(module->m_Config ? module->m_Config->Find(id) : nullptr, id);
        data.m_FirstView = SerializedDateTime(TimeMaster::Now());
        data.m_ViewAmount = std::max(0, data.m_ViewAmount - 1);
        if (ChestDataController* controller = ChestDataController::Instance()) controller->RequestSave();
        PlayPurchase();
        module->OnChestOpened.Invoke(taken, *results, true);
        if (IChestCard* again = module->FindCard(id)) module->InitChest(*again);
        if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
            analytics->LogEvent("VideoAds", {{"source", m_AnalyticsKey}, {"no_ads", false}}, services::AnalyticType::ProductAnalytics);
    });
}

// Returns true only if the chest was paid for and opened. The paid callback runs between the two,
// so it has also run when the opening fails and the price is given back.
bool ChestsShopModule::BuyFromInfo(const CheastConfig& chest, const std::function<void()>& paid) {
    HardCurrencyController* hard = HardCurrencyController::Instance();
    if (!hard) {
        engine::Debug::LogError("ChestsShopModule >> no hard currency: chest " + std::to_string(chest.id) + " is not sold");
        return false;
    }
    const Utility::Datas::BigIntegerWrapper price(chest.price);
    if (!hard->TryBuy(price, "BuyingStore", chest.cheast_name)) return false;
    if (paid) paid();
    auto results = Open(chest);
    if (!results) {
        hard->AddValue(price);
        return false;
    }
    OnChestOpened.Invoke(chest, *results, false);
    if (IChestCard* card = FindCard(chest.id)) InitChest(*card);
    return true;
}

void ChestsShopModule::BuyCallback(IChestCard& card) {
    // The config is copied and the card found again by id at the end, as the card may not outlive
    // the purchase.
    const CheastConfig chest = card.Config();
    HardCurrencyController* hard = HardCurrencyController::Instance();
    if (!hard) return engine::Debug::LogError("ChestsShopModule >> no hard currency: chest " + std::to_string(chest.id) + " is not sold");
    const Utility::Datas::BigIntegerWrapper price(chest.price);
    // A failed payment opens the top-up window through the currency's shortage.
    if (!hard->TryBuy(price, "BuyingStore", "Chest" + std::to_string(chest.id))) return;
    auto results = Open(chest);
    if (!results) {
        // Nothing was given for the money: it goes back.
        hard->AddValue(price);
        return;
    }
    PlayPurchase();
    OnChestOpened.Invoke(chest, *results, false);
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent("ShopChest", {{"Chest", ToString(chest.rarity)}}, services::AnalyticType::ProductAnalytics);
    if (IChestCard* again = FindCard(chest.id)) InitChest(*again);
}
