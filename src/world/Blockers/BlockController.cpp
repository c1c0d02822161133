/*
 * Runs the rock barriers that stop the digging of further shafts. The active location's record
 * goes from Hidden to BuyState when a barrier is due, to TimerProgress once soft currency is paid,
 * to Completed when the wait ends, and back to Hidden with blockers_open raised when the player
 * confirms. The panel only draws and raises events; the listeners here check the record's state
 * before acting. Advertisements and effects add to skip totals beside the timer, while hard
 * currency ends the wait at once. A record must be loaded and its location made active first,
 * which Init sees to.
 */
#include "world/Blockers/BlockController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Time.h"
#include "platform/services/IRewardedAds.h"
#include "production/Locations.h"
#include "production/Mines/MinesController.h"
#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;
using Utility::Datas::BigIntegerWrapper;

namespace {
// How often the running timer is checked against the clock, in unscaled seconds.
constexpr double kTimerCheckPeriod = 1.0;
}  // namespace

// ---------------------------------------------------------------- start-up and persistence

OperationStatus BlockController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

OperationStatus BlockController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void BlockController::Preload() {
    SetInstance(this);
    // Cleared first, so a repeated call does not leave two handlers on one button, which would
    // handle a single tap twice.
    m_PanelSubscriptions.clear();
    BlockMine* panel = block_panel.Get();
    if (!panel) return;
    if (BlockWaitState* wait = panel->WaitState()) {
        m_PanelSubscriptions.push_back(wait->OnAdsSkip.Subscribe([this] { ListenAdsSkip(); }));
        m_PanelSubscriptions.push_back(wait->OnHardBuy.Subscribe([this] { ListenHardBuy(); }));
        m_PanelSubscriptions.push_back(wait->OnTimeCompleted.Subscribe([this](bool bySkip) { ListenTimeCompleted(bySkip); }));
    }
    if (BlockBuyState* buy = panel->BuyState()) m_PanelSubscriptions.push_back(buy->OnBuy.Subscribe([this] { ListenSoftBuy(); }));
    if (BlockCompleteState* complete = panel->CompleteState())
        m_PanelSubscriptions.push_back(complete->OnComplete.Subscribe([this] { ListenBlockRemoved(); }));
}

void BlockController::Init() {
    // When no save was delivered before this point, default records are made, so the steps below
    // have something to work on.
    if (!m_GlobalData) Load(nullptr);
    m_Subscriptions.clear();
    if (auto* mines = m_Mines.Get())
        m_Subscriptions.push_back(mines->OnMineAdded().Subscribe([this](int) { ValidateView(); }));
    if (auto* managers = m_Managers.Get()) {
        m_Subscriptions.push_back(managers->OnEffectActivated().Subscribe(
            [this](LineKey, const ProductionEffect* effect) { ListenMineActiveEffect(effect, true); }));
        m_Subscriptions.push_back(managers->OnEffectEnded().Subscribe(
            [this](LineKey, const ProductionEffect* effect, const std::string&) { ListenMineActiveEffect(effect, false); }));
    }
    // Must come before ValidateView, which reads the active location's record; this call creates
    // that record if it is missing and makes it active.
    LocationChanged(Locations::Current());
    ValidateView();
}

// Returns a copy, so the saved data is independent of later changes to the live records.
std::unique_ptr<Data> BlockController::GetSave() {
    if (!m_GlobalData) Load(nullptr);
    return m_GlobalData->Clone();
}

void BlockController::Load(std::unique_ptr<Data> data) {
    // Null data is normal and gives defaults; data of another type does too, but is logged. In the
    // second case the unique_ptr still owns the object and frees it on return.
    auto* record = dynamic_cast<GlobalData<BlockerData>*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership moves from the base pointer to the typed one: release must come before data
        // goes out of scope, or the record would be freed twice.
        data.release();
        m_GlobalData.reset(record);
    } else {
        m_GlobalData = std::make_unique<GlobalData<BlockerData>>();
        m_GlobalData->AddLocation(BlockerData());
    }
    for (BlockerData& barrier : m_GlobalData->Datas())
        if (barrier.Sanitize()) DebugExtension::LogError(*this, "the barrier record of " + barrier.key.ToString() + " was damaged and is repaired");
    // The set holds effects counted into the previous records' waits and means nothing for the new
    // ones.
    m_CountedEffects.clear();
}

void BlockController::LocationChanged(const LocationKey& key) {
    if (!m_GlobalData) Load(nullptr);
    if (!m_GlobalData->HasLocation(key)) m_GlobalData->AddLocation(BlockerData(key));
    // Compared before SetActiveLocation overwrites the old key. Counted effects belong to one
    // location's wait, so they are forgotten on a real switch but kept when the same location is
    // announced again.
    if (m_GlobalData->ActiveLocation() != key) m_CountedEffects.clear();
    m_GlobalData->SetActiveLocation(key);
}

void BlockController::AfterLocationChanged(const LocationKey&) { ValidateView(); }

// Runs on gaining and on losing focus; a wait that ended while the game was away is completed
// through ValidateView.
void BlockController::OnFocus(bool) { ValidateView(); }

void BlockController::OnDestroy() {
    m_PanelSubscriptions.clear();
    m_Subscriptions.clear();
    m_OnBlockRemoved.Clear();
    OnBlockStartRemoving.Clear();
}

// ---------------------------------------------------------------- queries

BlockerData* BlockController::LocalData() const { return m_GlobalData ? m_GlobalData->ActiveData() : nullptr; }

int BlockController::BlockersOpen() const {
    // The location on screen, even before this controller heard of the switch: the mines ask
    // while they rebuild.
    const BlockerData* record = m_GlobalData ? m_GlobalData->GetLocationData(Locations::Current()) : nullptr;
    return record ? record->blockers_open : 0;
}

bool BlockController::BlockActive() const {
    const BlockerData* record = LocalData();
    // True in every state but Hidden, so also while the barrier is merely offered for sale, unlike
    // HasBlockLocation, which needs a running wait.
    return record && record->state != BlockerState::Hidden;
}

bool BlockController::HasBlockLocation(const LocationKey& key) const {
    const BlockerData* record = m_GlobalData ? m_GlobalData->GetLocationData(key) : nullptr;
    return record && record->state == BlockerState::TimerProgress;
}

// The bare timer without any skips; RemainingTime gives the wait that really remains.
float BlockController::TimeleftLocation(const LocationKey& key) const {
    const BlockerData* record = m_GlobalData ? m_GlobalData->GetLocationData(key) : nullptr;
    return record && record->timer ? record->timer->TimeLeft() : 0.0f;
}

float BlockController::TimeLeftAds(const LocationKey& key) const {
    const BlockerData* record = m_GlobalData ? m_GlobalData->GetLocationData(key) : nullptr;
    if (!record || !record->timer) return 0;
    // Takes off the watched advertisements but not the time skipped by effects, so it can be
    // longer than RemainingTime.
    return std::max(0.0f, record->timer->TimeLeft() - static_cast<float>(record->ads_watched) * BASE_ADS_SKIP_TIME);
}

// The one measure of whether a wait is over. Skips are kept apart from the timer and subtracted
// here: a 3600 s timer with 3000 s left, 1800 s skipped by advertisements and 360 s by effects
// leaves 840 s. The result does not go below zero.
float BlockController::RemainingTime(const BlockerData& record) {
    if (!record.timer) return 0;
    // A clock set back before the start does not lengthen the wait past its full time.
    const float left = std::min(record.timer->time, record.timer->TimeLeft());
    return std::max(0.0f, left - record.time_skipped_by_ad - record.m_TimeSkippedByActiveEffect);
}

int BlockController::AdsLeft() const {
    const BlockerData* record = LocalData();
    return std::max(0, DEFAULT_ADS_COUNT - (record ? record->ads_watched : 0));
}

// ---------------------------------------------------------------- prices and times

BlockController::Kind BlockController::CurrentKind() const {
    const Island island = Locations::Current().island;
    if (island == Island::EventLocation) return Kind::Event;
    if (island == Island::WeekendIsland) return Kind::Weekend;
    if (IsContinent(island)) return Kind::Continent;
    return Kind::Ordinary;
}

// A config set on the component wins; otherwise the asset is loaded on first use and kept. The
// result can be dereferenced without a check, as the callers do.
const BlockerConfig* BlockController::Config() const {
    if (config) return config.get();
    if (!m_LoadedConfig) {
        m_LoadedConfig = BlockerConfig::Load();
        // A broken asset leaves every barrier free of price and time; an empty one says so once.
        if (!m_LoadedConfig) m_LoadedConfig = std::make_shared<BlockerConfig>();
    }
    return m_LoadedConfig.get();
}

std::optional<BlockerConfigValue> BlockController::ContinentValue(int index) const {
    return Config()->GetContinentValue(Locations::Current(), index);
}

namespace {
// Picks a list by number: 1 for event, 2 for weekend, anything else ordinary. Continents would
// land on the ordinary list, so the callers handle them on their own.
template <typename T>
const std::vector<T>& KindArray(int kind, const std::vector<T>& ordinary, const std::vector<T>& event, const std::vector<T>& weekend) {
    return kind == 1 ? event : kind == 2 ? weekend : ordinary;
}
}  // namespace

double BlockController::GetPrice(int index) const {
    const BlockerConfig& c = *Config();
    const Kind kind = CurrentKind();
    if (kind == Kind::Continent) {
        auto value = ContinentValue(index);
        // A continent barrier without an entry costs 0, as does an index outside the list below.
        // ListenSoftBuy cannot sell at that price, because the wallet refuses zero.
        return value ? value->Price : 0.0;
    }
    const auto& prices = KindArray(kind == Kind::Event ? 1 : kind == Kind::Weekend ? 2 : 0, c.m_Prices, c.m_PricesEvent, c.m_PricesWeekend);
    if (index < 0 || index >= static_cast<int>(prices.size())) return 0;
    return prices[static_cast<std::size_t>(index)];
}

float BlockController::GetTime(int index) const {
    const BlockerConfig& c = *Config();
    const Kind kind = CurrentKind();
    // A negative index skips the look-up and falls through to the logged error below.
    if (kind == Kind::Continent && index >= 0) {
        if (auto value = ContinentValue(index)) return value->Time;
    }
    // Each kind's own list decides which barriers it has a time for.
    const auto& times = KindArray(kind == Kind::Event ? 1 : kind == Kind::Weekend ? 2 : 0, c.m_Time, c.m_TimeEvent, c.m_TimeWeekend);
    // A continent that gets here had no value of its own. It must not borrow a time from the
    // ordinary list, which KindArray returned for it, so it ends in the error as well.
    if (kind == Kind::Continent || index < 0 || index >= static_cast<int>(times.size())) {
        DebugExtension::LogErrorMethod(*this, fmt::format("error index = {0}", index));
        return 0;
    }
    return times[static_cast<std::size_t>(index)];
}

float BlockController::GetSecondsInOneHard() const {
    const BlockerConfig& c = *Config();
    switch (CurrentKind()) {
        case Kind::Event: return c.m_SecondsInOneHardEvent;
        case Kind::Weekend: return c.m_SecondsInOneHardWeekend;
        case Kind::Continent: return c.m_SecondsInOneHardContinent;
        case Kind::Ordinary: break;
    }
    return c.m_SecondsInOneHard;
}

double BlockController::TimeToHC(float seconds) const {
    const float perUnit = GetSecondsInOneHard();
    // Written as a negation so that NaN is caught along with zero and negative rates.
    if (!(perUnit > 0)) {
        // Without a rate the barrier is not bought off for nothing: one unit per second.
        DebugExtension::LogError(*this, "the barrier config has no seconds per hard unit for this island");
        return std::ceil(seconds);
    }
    // A started unit is paid in full: 90 s at 60 s per unit is 1.5 and costs 2.
    return std::ceil(seconds / perUnit);
}

// Despite the name this finds the smallest multiplier, which is the strongest discount. Shaft
// bonuses do not stack: 1, 0.8 and 0.5 give 0.5. Starting from 1 means that a value above 1 cannot
// raise the price.
float BlockController::GetMaxBonuse() const {
    float bonus = 1;
    if (auto* effects = m_SuperManagers.Get())
        for (int shaft = 0; shaft < m_CountBarrierCoastEffects; ++shaft)
            bonus = std::min(bonus, effects->GetBonus(m_ActiveAbilityBarrierCoast, LineKey::Mine(shaft)));
    return std::max(0.0f, bonus);
}

double BlockController::CurrentBlockerSoftPrice() const {
    const BlockerData* record = LocalData();
    if (!record) return 0;
    double boost = 0;
    if (auto* passive = m_PassiveBoosts.Get())
        boost = passive->GetBoostAtLocation(PassiveBoostType::BarrierCoast, Locations::Current());
    // The discounts multiply. A base price of 1000 with a research factor of 0.9, a passive boost
    // of 0.2 and a shaft bonus of 0.5 gives 1000 * 0.9 * 0.8 * 0.5 = 360. The passive boost is a
    // share taken off, the other two are factors; a boost above 1 is held at a price of zero.
    return GetPrice(record->blockers_open) * static_cast<double>(ResearchPriseDiscount()) * std::max(0.0, 1.0 - boost) *
           static_cast<double>(GetMaxBonuse());
}

float BlockController::CurrentBlockerOpenTime() const {
    const BlockerData* record = LocalData();
    // The index is the number of barriers already opened, so it points at the next one. This time
    // is fixed in the timer at purchase; a research bonus gained later does not change a running
    // wait.
    return record ? GetTime(record->blockers_open) * ResearchTimeDiscount() : 0.0f;
}

float BlockController::ResearchPriseDiscount() const {
    const auto* lab = m_Research.Get();
    return lab ? lab->GetBarrierPriceBonus() : 1.0f;
}

float BlockController::ResearchTimeDiscount() const {
    const auto* lab = m_Research.Get();
    return lab ? lab->GetBarrierTimeBonus() : 1.0f;
}

double BlockController::GetBlockPriceHard() const {
    const BlockerData* record = LocalData();
    if (!record || !record->timer) return 0;
    // Follows the remaining wait, so the price falls as time passes and with each skip.
    return TimeToHC(RemainingTime(*record));
}

// ---------------------------------------------------------------- the panel

void BlockController::ValidateView() {
    BlockerData* record = LocalData();
    if (!record) return;
    auto* mines = m_Mines.Get();
    const int n = mines ? mines->MinesCount() : 0;
    // A barrier is due when the shafts bought fill whole blocks and not as many barriers are open
    // as blocks are full. With blocks of 5, 10 shafts and 1 opened barrier show it (10 / 5 = 2),
    // while 2 opened barriers or 11 shafts do not. With no shafts and none opened, 0 equals 0 and
    // it stays hidden; past the last shaft there is nothing left to block.
    const bool shows = n % MINES_IN_BLOCK == 0 && record->blockers_open != n / MINES_IN_BLOCK && n != m_MaxMinesCount;
    if (BlockMine* panel = block_panel.Get()) panel->SetVisible(shows);
    if (shows) ValidateBlockPanel();
}

void BlockController::ValidateBlockPanel() {
    BlockerData* record = LocalData();
    if (!record) return;
    BlockMine* panel = block_panel.Get();
    if (panel) {
        auto* state = m_Mines.Get();
        const int n = state ? state->MinesCount() : 0;
        // The slot of the first shaft not bought; the mines' own look-up would clamp to the last one.
        MinesController* mines = MinesController::Instance();
        const auto slots = mines ? mines->AllMines() : std::vector<MineLine*>{};
        // With no such slot the panel stays where it is.
        if (n >= 0 && n < static_cast<int>(slots.size())) {
            const engine::Vector3 at = slots[static_cast<std::size_t>(n)]->GetGameObject()->GetPosition();
            panel->GetGameObject()->SetPosition({at.x, at.y, -1});
        }
    }
    // The barrier becomes an offer here, even without a panel. The callers must therefore have
    // found that one is due; ValidateView does so.
    if (record->state == BlockerState::Hidden) record->state = BlockerState::BuyState;
    switch (record->state) {
        case BlockerState::BuyState:
            // Price and time are worked out anew on every refresh, so changed discounts reach the
            // panel.
            if (panel) panel->SetBuyState(CurrentBlockerSoftPrice(), CurrentBlockerOpenTime());
            break;
        case BlockerState::TimerProgress:
            // Time away, or skips, may have ended the wait already.
            if (RemainingTime(*record) <= 0) ToCompleteState(false);
            else ShowWaitState(*record);
            break;
        case BlockerState::Completed:
            if (panel) panel->SetCompletetate(false);
            break;
        case BlockerState::Hidden: break;
    }
}

void BlockController::ShowWaitState(const BlockerData& record) {
    BlockMine* panel = block_panel.Get();
    if (!panel || !record.timer) return;
    const float total = record.timer->time;
    // The panel is given elapsed time, with skips counted as elapsed: 840 s left of 3600 s is
    // shown as 2760 s passed.
    const float passed = total - RemainingTime(record);
    engine::Ref<BlockController> self(this);
    // The price is passed as a function, so the panel can ask for the current one as the wait
    // shrinks. It holds a reference that is checked on use and gives 0 once this controller is
    // gone.
    panel->SetWaitState(AdsLeft(), passed, total, [self] { return self ? self->GetBlockPriceHard() : 0.0; });
}

void BlockController::Update() {
    // The countdown on the panel is only its picture: the saved timer on the device clock
    // decides, so a slowed or stalled frame loop does not hold the barrier back.
    if (engine::Time::UnscaledTime() < m_NextTimerCheck) return;
    m_NextTimerCheck = engine::Time::UnscaledTime() + kTimerCheckPeriod;
    BlockerData* record = LocalData();
    if (record && record->state == BlockerState::TimerProgress && RemainingTime(*record) <= 0) ToCompleteState(false);
}

// ---------------------------------------------------------------- the player's choices

void BlockController::ListenSoftBuy() {
    BlockerData* record = LocalData();
    // After a purchase the state is TimerProgress, so a second tap is ignored and does not charge
    // again.
    if (!record || record->state != BlockerState::BuyState) return;
    SoftCurrencyController* soft = SoftCurrencyController::Instance();
    const double price = CurrentBlockerSoftPrice();
    // The wallet refuses a price of zero, and a short balance with the shortage popup.
    if (!soft || !soft->TryBuy(BigIntegerWrapper(price))) return;
    // The wait is read after the payment and written into the record before the panel and the
    // listeners of OnBlockStartRemoving are told, so they find a running timer.
    const float time = CurrentBlockerOpenTime();
    record->timer = RefTimer(time);
    record->state = BlockerState::TimerProgress;
    m_CountedEffects.clear();
    // The number is raised by one for the log, because blockers_open counts only barriers already
    // removed.
    DebugExtension::Log(*this, fmt::format("barrier {0} of {1} bought for {2}, {3} s to wait", record->blockers_open + 1,
                                           record->key.ToString(), BigIntegerWrapper(price).ToString(), time));
    ShowWaitState(*record);
    OnBlockStartRemoving.Invoke();
}

void BlockController::ListenAdsSkip() {
    const BlockerData* record = LocalData();
    if (!record || record->state != BlockerState::TimerProgress || AdsLeft() <= 0 || m_AdShowing) return;
    auto* ads = Hollin::Beans::Find<services::IRewardedAds>();
    // Reported before the service is looked up, so the event counts requests, including those that
    // end without a reward; LogRewardAds covers the granted ones.
    SetAnalitic(true);
    if (!ads) {
        DebugExtension::LogError(*this, "no rewarded advertisements in this build");
        return;
    }
    // Set before the call, so that an answer arriving inside ShowRewarded can clear it again.
    // Until then further taps are refused.
    m_AdShowing = true;
    engine::Ref<BlockController> self(this);
    ads->ShowRewarded(m_Barrier, [self](bool success) {
        if (!self) return;
        self->m_AdShowing = false;
        self->AdsCallback(success);
    });
}

void BlockController::AdsCallback(bool success) {
    BlockerData* record = LocalData();
    // The barrier may have been bought off while the advertisement played.
    if (!success || !record || record->state != BlockerState::TimerProgress || record->ads_watched >= DEFAULT_ADS_COUNT) return;
    record->ads_watched += 1;
    // Both the count and the skipped time must grow together: the count limits further skips, and
    // the time is what RemainingTime subtracts.
    record->time_skipped_by_ad += BASE_ADS_SKIP_TIME;
    DebugExtension::Log(*this, fmt::format("rewarded skip {0} of {1}", record->ads_watched, DEFAULT_ADS_COUNT));
    LogRewardAds();
    BlockMine* panel = block_panel.Get();
    // If this skip used up the wait, the barrier completes as skipped; otherwise the panel's
    // countdown is moved on by the same amount.
    if (RemainingTime(*record) <= 0) ToCompleteState(true);
    else if (BlockWaitState* wait = panel ? panel->WaitState() : nullptr) wait->AdsSkip(AdsLeft(), BASE_ADS_SKIP_TIME);
}

void BlockController::ListenHardBuy() {
    const BlockerData* record = LocalData();
    if (!record || record->state != BlockerState::TimerProgress) return;
    HardCurrencyController* hard = HardCurrencyController::Instance();
    // The price is worked out at the moment of the tap, and a refused payment leaves the wait as
    // it was.
    if (!hard || !hard->TryBuy(BigIntegerWrapper(GetBlockPriceHard()), m_Barrier, "nothing")) return;
    ToCompleteState(true);
    SetAnalitic(false);
}

void BlockController::ListenTimeCompleted(bool completedBySkip) {
    const BlockerData* record = LocalData();
    if (!record || record->state != BlockerState::TimerProgress) return;
    // The panel's countdown may run a little ahead of the saved timer.
    if (!completedBySkip && RemainingTime(*record) > 1.0f) {
        ShowWaitState(*record);
        return;
    }
    ToCompleteState(completedBySkip);
}

void BlockController::ToCompleteState(bool completedBySkip) {
    BlockerData* record = LocalData();
    if (!record) return;
    // Changed before the panel is told: ListenBlockRemoved demands Completed, and a late
    // completion signal is ignored by ListenTimeCompleted because the wait is no longer running.
    record->state = BlockerState::Completed;
    record->ClearTimerFlags();
    m_CountedEffects.clear();
    BlockMine* panel = block_panel.Get();
    if (panel && panel->CompleteState()) panel->SetCompletetate(completedBySkip);
    else if (completedBySkip) ListenBlockRemoved();
}

void BlockController::ListenBlockRemoved() {
    BlockerData* record = LocalData();
    // Makes a second tap harmless: the first one leaves the state Hidden, so blockers_open grows
    // once per barrier.
    if (!record || record->state != BlockerState::Completed) return;
    if (BlockMine* panel = block_panel.Get()) panel->Hide();
    record->state = BlockerState::Hidden;
    record->blockers_open += 1;
    record->ClearTimerFlags();
    DebugExtension::Log(*this, fmt::format("barrier {0} of {1} is gone", record->blockers_open, record->key.ToString()));
    // Raised last, so listeners asking for BlockersOpen get the new count.
    m_OnBlockRemoved.Invoke();
}

void BlockController::ListenMineActiveEffect(const ProductionEffect* effect, bool started) {
    BlockerData* record = LocalData();
    if (record && record->state == BlockerState::TimerProgress && record->timer) {
        if (!started) {
            // Only the mark is removed; the time already skipped stays, and a new activation of
            // the same effect counts again.
            m_CountedEffects.erase(effect);
        } else if (!m_CountedEffects.contains(effect)) {
            auto* effects = m_SuperManagers.Get();
            const float bonus = effects ? effects->GetBonus(m_ActiveAbilityBarrierTime, LineKey::Mine(0)) : 1.0f;
            if (std::abs(bonus - 1.0f) > std::numeric_limits<float>::denorm_min()) {
                // The bonus is a share of the full wait, not of the rest: 0.25 on a 3600 s timer
                // skips 900 s, however much has passed. The set keeps a repeated activation signal
                // from adding it twice.
                record->m_TimeSkippedByActiveEffect += bonus * record->timer->time;
                m_CountedEffects.insert(effect);
            }
        }
    }
    // Redraws the panel for the new wait or price, and completes the barrier if the skip ended the
    // wait.
    ValidateView();
}

// ---------------------------------------------------------------- prestige and records

void BlockController::ResetPrestige(const LocationKey& key) {
    BlockerData* record = m_GlobalData ? m_GlobalData->GetLocationData(key) : nullptr;
    if (!record) return;
    record->blockers_open = 0;
    record->state = BlockerState::Hidden;
    record->ClearTimerFlags();
    if (record == LocalData()) m_CountedEffects.clear();
}

void BlockController::AddEventLocation() {
    if (!m_GlobalData) Load(nullptr);
    for (const BlockerData& record : m_GlobalData->Datas())
        if (record.key.island == Island::EventLocation) return;
    m_GlobalData->AddLocation(BlockerData({Island::EventLocation, Location::Location1}));
}

// Builds a record from given values without checking them or touching the live data; Load is where
// records are repaired.
BlockerData BlockController::GenerateRollUpData(const LocationKey& key, int blockers_open, BlockerState state, int ads_watched,
                                                std::optional<RefTimer> timer, float time_skipped_by_ad) {
    BlockerData record(key);
    record.blockers_open = blockers_open;
    record.state = state;
    record.ads_watched = ads_watched;
    record.timer = std::move(timer);
    record.time_skipped_by_ad = time_skipped_by_ad;
    return record;
}

// ---------------------------------------------------------------- notifications and analytics

std::optional<std::vector<PushInfo>> BlockController::GetPushes() {
    if (!m_GlobalData) return std::nullopt;
    // Without a notification controller nothing forbids sending, and the list is built.
    if (auto* notifications = m_Notifications.Get(); notifications && !notifications->NeedSendNotification())
        return std::nullopt;
    std::vector<PushInfo> pushes;
    for (const BlockerData& record : m_GlobalData->Datas()) {
        if (record.state != BlockerState::TimerProgress || !record.timer) continue;
        // A wait that is over already is found by the player on the next visit; a notification
        // now would fire the moment the game goes away.
        const float remaining = RemainingTime(record);
        if (remaining <= 0) continue;
        // The rock is gone when the wait less every skip is over, not when the bare timer ends.
        pushes.push_back({DeviceClock::Now() + SecondsToSpan(remaining), Utility::Localization::Localize(m_PurshTitle),
                          Utility::Localization::Localize(m_PushDescription)});
    }
    if (pushes.empty()) return std::nullopt;
    return pushes;
}

// Called for a granted advertisement skip, after the record was updated. Missing mines or
// advertisements are reported as 0 shafts and no ownership.
void BlockController::LogRewardAds() const {
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    const LocationKey current = Locations::Current();
    const auto* mines = m_Mines.Get();
    const auto* ads = Hollin::Beans::Find<services::IRewardedAds>();
    analytics->LogEvent("VideoAds",
                        {{"Source", m_Barrier},
                         {"MineID", ToString(current.island) + "." + ToString(current.location)},
                         {"shaft_id", std::to_string(mines ? mines->MinesCount() : 0)},
                         {"no_ads", ads && ads->IsNoAdsOwned()}},
                        services::AnalyticType::ProductAnalytics);
}

// Records how the player chose to shorten the wait: true for an advertisement, false for hard
// currency. Without prestige or mines the numbers are sent as 0.
void BlockController::SetAnalitic(bool video) const {
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    const LocationKey current = Locations::Current();
    auto* prestige = m_Prestige.Get();
    auto* mines = m_Mines.Get();
    nlohmann::json parameters = nlohmann::json::object();
    parameters["MineID"] = static_cast<int>(current.location);
    parameters["PrestigeNumber"] = prestige ? prestige->FindPrestigeLevel(current).value_or(0) : 0;
    parameters["ShaftID"] = mines ? mines->GetCountOpenShaftInMine(current) : 0;
    parameters["ReduceTime"] = video ? "Video" : "Cash";
    analytics->LogEvent("RockBarrier", parameters, services::AnalyticType::ProductAnalytics);
}
