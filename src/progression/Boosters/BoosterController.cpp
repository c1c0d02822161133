/*
 * Runs the player's boosters: their stock, timers, income multiplier, daily shop pool and super
 * boosters. Load joins the saved record with the config into descriptions, which activation, the
 * window and the pushes then share. Using a booster starts a timer and raises the multiplier; the
 * timer's completion comes back through a subscription and lowers it again. Stock, timers and
 * descriptions point at the same data objects, so a change made through one is seen by the others.
 * Load must come before anything that looks up a description.
 */
#include "progression/Boosters/BoosterController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/NumberCulture.h"
#include "core/RandomSource.h"
#include "core/TextLib.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"
#include "production/Locations.h"
#include "production/ProductionMaster.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/Views/ViewAssets.h"
#include "progression/Boosters/IBoosterScreens.h"

namespace {
constexpr const char* kPurchase = "PurchaseBooster";
constexpr const char* kActivate = "ActivateBooster";
constexpr const char* kInstantCoins = "ActivateInstantCoins";
}  // namespace

// ---------------------------------------------------------------- start-up and saves

MasterFSM::OperationStatus BoosterController::PreInit() {
    // This stage and the two after it do their work in one call and report done at once, so none
    // of them is waited for over several frames.
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus BoosterController::Initing() {
    Init();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus BoosterController::PostInit() {
    InitRoot();
    return MasterFSM::kDone;
}

// The multiplier is reset here only while no record is loaded. If Load ran first, it has already
// added the running boosters, and a reset would lose them.
void BoosterController::Preload() {
    SetInstance(this);
    // The multiplier is rebuilt from the running timers at every start, never saved.
    if (!m_Loaded) m_Effect = 1;
    EnsureConfig();
    m_TimerSubscription = m_Timers.OnTimerCompleted.Subscribe([this](const std::shared_ptr<BoosterData>& data) { ListenTimerCompleted(data); });
    if (show_window_button) {
        // The button may still hold this listener when the controller is gone, so the listener
        // tests the reference before it calls.
        engine::Ref<BoosterController> self(this);
        show_window_button->onClick.AddListener([self] {
            if (self) self->ShowWindow();
        });
    }
}

// Both Preload and Load call this, so either may run first; the config is loaded once and then
// kept.
void BoosterController::EnsureConfig() {
    if (big_config) return;
    big_config = ViewAssets::Load<BigBoosterConfig>(BigBoosterConfig::DefaultPath);
    // The loader has named the file and the entry at fault; the game goes on without boosters.
    if (!big_config) big_config = std::make_shared<BigBoosterConfig>();
}

void BoosterController::Init() {
    // Handles of an earlier call are dropped first, so the list holds those of the latest pass
    // alone. Window and popup are each optional.
    m_Subscriptions.clear();
    if (auto* window = m_Window.Get()) {
        m_Subscriptions.push_back(window->OnBoosterActivated().Subscribe(
            [this](const BoosterDescriptionPtr& desc, engine::Vector3 position) { ListenActivateBoosterAndShowWindow(desc, position); }));
        m_Subscriptions.push_back(OnEffectTimeLeft.Subscribe([window](float effect) { window->ValidateActiveBoost(effect); }));
    }
    if (auto* popup = m_Popup.Get())
        m_Subscriptions.push_back(popup->OnGetBooster().Subscribe([this](const BoosterDescriptionPtr& desc) { ListenActivateBooster(desc); }));
}

// Load restores timers and multiplier but draws nothing. This step puts the icons of boosters
// still running into the row and tells listeners the multiplier with the time left, once per
// running booster.
void BoosterController::InitRoot() {
    auto* root = m_Root.Get();
    if (root) root->Init();
    if (!m_Data) return;
    for (const auto& entry : m_Data->Boosters()) {
        const float left = entry->TimeLeft();
        if (left <= 0) continue;
        BoosterDescriptionPtr desc = GetDescription(entry->id);
        if (!desc) continue;
        if (root) root->SpawnBoost(desc->config);
        m_OnEffectChangeWithTime.Invoke(m_Effect, left);
    }
    if (root) m_RootClick = root->OnClick().Subscribe([this] { ShowWindow(); });
}

// The order matters. Old timers and the multiplier are cleared before InitData adds to them, the
// stock must exist before the descriptions join it to the config, and InitDaily looks its boosters
// up in those descriptions. With no record, or one of another type, the stock starts with a count
// of 0 for each booster in the config.
void BoosterController::Load(std::unique_ptr<Data> data) {
    EnsureConfig();
    m_Timers.Clear();
    m_Effect = 1;
    auto* record = dynamic_cast<GeneralBoosterData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership moves only after the cast has succeeded; a record of another type stays with
        // the parameter and is destroyed with it.
        data.release();
        m_Data.reset(record);
        // The loops that follow dereference entries without a test, so null ones are removed here.
        std::erase(m_Data->Boosters(), nullptr);
        InitData();
    } else {
        m_Data = std::make_unique<GeneralBoosterData>();
        for (const auto& config : big_config->Configs()) m_Data->Boosters().push_back(std::make_shared<BoosterData>(BoosterData{config->id, 0, std::nullopt}));
        for (const auto& config : big_config->SuperConfigs()) m_Data->SuperBoosters().push_back({config->id, 0});
    }
    m_Descriptions.clear();
    for (const auto& config : big_config->Configs()) {
        std::shared_ptr<BoosterData> entry = m_Data->GetBooster(config->id);
        if (!entry) {
            // A booster added to the game after the record was written.
            entry = std::make_shared<BoosterData>(BoosterData{config->id, 0, std::nullopt});
            m_Data->Boosters().push_back(entry);
        }
        m_Descriptions.push_back(std::make_shared<BoosterDescription>(BoosterDescription{entry, config, false}));
    }
    InitDaily();
    m_Loaded = true;
}

// Restarts the boosters whose time has not run out. One that expired while the game was closed is
// skipped and adds nothing to the multiplier, so there is nothing to take off for it later.
void BoosterController::InitData() {
    for (const auto& entry : m_Data->Boosters()) {
        if (!entry->timer || entry->timer->IsCompleted()) continue;
        BoosterConfigPtr config = GetConfigByID(entry->id);
        // A stored entry of a booster the game no longer has: nothing to run.
        if (!config) continue;
        const float left = entry->timer->TimeLeft();
        if (left <= 0) continue;
        m_Timers.StartTimer(entry, left, false);
        CombineEffect(config->Effect());
    }
}

// Keeps the shop's pool for the whole calendar day and draws a new one on the first load of
// another day. Only dates are compared: a pool drawn at 23:50 is replaced by a load at 00:10. The
// flags on the descriptions are set in both cases, because Load has just rebuilt them as false.
void BoosterController::InitDaily() {
    const SerializedDateTime now = SerializedDateTime::Now();
    const auto& saved = m_Data->DailyPool();
    const auto& date = m_Data->LastPoolUpdateDate();
    m_DailyPool.clear();
    if (date && saved && DateOnly(date->Data()) == DateOnly(now.Data())) {
        for (int id : *saved) {
            BoosterDescriptionPtr desc = GetDescription(id);
            // Older records kept the ids of boosters that were renumbered by a hundred.
            if (!desc) desc = GetDescription(id + 100);
            // An id found neither as saved nor shifted is left out, so a reused pool can be
            // shorter than the one drawn.
            if (!desc) continue;
            desc->daily_pool_flag = true;
            m_DailyPool.push_back(desc->config);
        }
        m_Data->SetLastPoolUpdateDate(now);
        return;
    }
    // Up to two boosts and one special booster are drawn per rank. With three ranks that gives at
    // most 3 * 2 + 3 * 1 = 9 entries.
    m_DailyPool = GetDailyPool(true, 2);
    for (auto& config : GetDailyPool(false, 1)) m_DailyPool.push_back(std::move(config));
    std::vector<std::int32_t> ids;
    for (const auto& config : m_DailyPool) {
        if (BoosterDescriptionPtr desc = GetDescription(config->id)) desc->daily_pool_flag = true;
        ids.push_back(config->id);
    }
    m_Data->SetDailyPool(std::move(ids));
    m_Data->SetLastPoolUpdateDate(now);
}

// Sorts the candidates by rank, then draws at random within each rank, so a rank with many
// boosters cannot crowd out the others.
std::vector<BoosterConfigPtr> BoosterController::GetDailyPool(bool is_booster, int awesom_size) const {
    std::array<std::vector<BoosterConfigPtr>, 3> candidates;
    if (big_config)
        for (const auto& config : big_config->Configs()) {
            if (config->IsBoost() != is_booster) continue;
            // A price of zero, below zero or not a number keeps a booster out of the shop.
            if (!(config->price > 0)) continue;
            const int level = static_cast<int>(config->awesome);
            // The rank is used as an index below, so a value outside the three lists is skipped.
            if (level < 0 || level >= static_cast<int>(candidates.size())) continue;
            candidates[static_cast<std::size_t>(level)].push_back(config);
        }
    std::vector<BoosterConfigPtr> pool;
    for (auto& level : candidates)
        for (int i = 0; i < awesom_size && !level.empty(); ++i) {
            const int index = RandomSource::Shared().Range(0, static_cast<int>(level.size()));
            pool.push_back(level[static_cast<std::size_t>(index)]);
            // Removing the drawn entry rules out a second draw of it. A rank with one candidate
            // gives one, even when two are asked for.
            level.erase(level.begin() + index);
        }
    return pool;
}

// ---------------------------------------------------------------- multiplier

void BoosterController::CombineEffect(float value) {
    // The neutral 1 is replaced, later boosters add: x2 and x4 make x6.
    if (m_Effect == 1.0f) m_Effect = value;
    else m_Effect += value;
}

// Averages the bonus over a stretch of time by weighting each booster with the share it covers.
// For a region of 100 s with x2 running in the last 50 s the result is 1 + 50 / 100 * (2 - 1) =
// 1.5. Start and end times are used rather than the time left, so a booster that ended inside the
// region still counts for its part.
double BoosterController::GetBonusForTimeRegion(const DateTime& start, float length) const {
    const DateTime end = start + SecondsToSpan(length);
    const double span = SpanToSeconds(end - start);
    double result = 1;
    for (const auto& desc : m_Descriptions) {
        if (!desc->data->timer) continue;
        const RefTimer& timer = *desc->data->timer;
        const DateTime timerStart = timer.StartTime(), timerEnd = timer.EndTime();
        if (timerEnd < start || timerStart > end) continue;
        const double overlap = SpanToSeconds(std::min(end, timerEnd) - std::max(start, timerStart));
        result += overlap / span * (desc->config->Effect() - 1);
    }
    // A region of length 0 inside a timer divides 0 by 0; the NaN is turned into the neutral 1.
    return std::isnan(result) ? 1.0 : result;
}

// ---------------------------------------------------------------- stock and use

BoosterDescriptionPtr BoosterController::GetDescription(int id) const {
    for (const auto& desc : m_Descriptions)
        if (desc->config->id == id) return desc;
    return nullptr;
}

BoosterConfigPtr BoosterController::GetConfigByID(int id) const { return big_config ? big_config->GetConfig(id) : nullptr; }

// Asks whether the config has a booster of this kind, not whether the player owns one.
bool BoosterController::CheckBoosterOfType(BoosterValue value) const {
    if (!big_config) return false;
    return std::any_of(big_config->Configs().begin(), big_config->Configs().end(), [value](const auto& c) { return c->value == value; });
}

// Unknown ids and negative counts are refused before the stock is touched. A count of 0 passes and
// is still reported to analytics.
void BoosterController::AddBoost(int id, int count, bool needRefrash) {
    std::shared_ptr<BoosterData> entry = m_Data ? m_Data->GetBooster(id) : nullptr;
    if (!entry) {
        DebugExtension::LogError(*this, "no booster with id " + std::to_string(id) + ": nothing added");
        return;
    }
    if (count < 0) {
        DebugExtension::LogError(*this, "a count of " + std::to_string(count) + " boosters " + std::to_string(id) + " is not added");
        return;
    }
    entry->count += count;
    if (needRefrash) RefrashWindow();
    SendAnalytic(*entry, kPurchase);
}

bool BoosterController::ActivateBooster(int id) {
    BoosterDescriptionPtr desc = GetDescription(id);
    return desc ? ListenActivateBooster(desc) : false;
}

// On the event location the income of that location alone is paid; elsewhere it is the income of
// the whole island. Both cover the booster's time in seconds.
BoosterController::BigIntegerWrapper BoosterController::InstantCashAmount(const BoosterConfig& config) const {
    auto* production = m_ProductionMaster.Get();
    if (!production) return {};
    const LocationKey current = Locations::Current();
    const DateTime now = DeviceClock::Now();
    if (current.island == Island::EventLocation) return production->GetLocationIncomeForTime(current, now, config.time);
    return production->GetIslandIncomeForTime(current.island, now, config.time);
}

// Uses one booster from the stock. Every refusal returns before the count is lowered, so a failed
// use costs the player nothing.
bool BoosterController::ListenActivateBooster(const BoosterDescriptionPtr& desc) {
    if (!desc || !desc->data || !desc->config) return false;
    BoosterData& data = *desc->data;
    const BoosterConfig& config = *desc->config;
    if (data.count <= 0) {
        DebugExtension::LogError(*this, "booster " + std::to_string(config.id) + " is not in the stock");
        return false;
    }
    std::string name;
    if (config.IsInstantCash()) {
        auto* wallets = m_SoftCurrencyController.Get();
        // Production is checked here too, because without it InstantCashAmount returns a default
        // amount and the booster would be spent on that.
        if (!wallets || !m_ProductionMaster.Get()) {
            DebugExtension::LogError(*this, "no income or wallet in the scene: instant cash " + std::to_string(config.id) + " stays in the stock");
            return false;
        }
        wallets->AddValueAtIsland(InstantCashAmount(config), Locations::Current().island);
        name = kInstantCoins;
    } else if (config.IsBoost()) {
        // Read before the timer is replaced, since afterwards the booster would count as active in
        // any case. With 600 s left and a time of 1800 the new timer runs 2400 s.
        const bool wasActive = data.IsActive();
        // Using a running booster again extends it by its whole duration.
        data.timer = RefTimer(std::max(data.TimeLeft(), 0.0f) + config.time);
        m_Timers.StartTimer(desc->data, data.timer->TimeLeft(), false);
        // An extended booster is already in the multiplier. Adding it again would leave a surplus,
        // because its completion takes the effect off once.
        if (!wasActive) {
            CombineEffect(config.Effect());
            if (auto* root = m_Root.Get()) root->SpawnBoost(desc->config);
        }
        m_OnEffectChange.Invoke(m_Effect);
        m_OnEffectChangeWithTime.Invoke(m_Effect, data.timer->TimeLeft());
        name = kActivate;
    } else {
        // Kinds that cannot be used are refused and kept in the stock.
        DebugExtension::LogError(*this, "BoosterDescription IsBoost = False, IsInstantCash = False");
        return false;
    }
    --data.count;
    OnBoosterActivate.Invoke(config.price);
    SendAnalytic(data, name);
    RefrashWindow();
    return true;
}

void BoosterController::ListenActivateBoosterAndShowWindow(const BoosterDescriptionPtr& desc, engine::Vector3 startPos) {
    // The window reacts only to a use that succeeded. It is then given the descriptions again,
    // whether open or not.
    if (!ListenActivateBooster(desc)) return;
    if (auto* window = m_Window.Get()) {
        window->ActivateBooster(desc, startPos);
        window->SetBoosts(m_Descriptions);
    }
}

// Undoes what activation added. With x2 and x4 running the multiplier is 6; when x4 ends it falls
// to 2, and when x2 ends 2 - 2 = 0 is raised to 1, the neutral value that CombineEffect replaces.
// The multiplier is set before the events, so listeners receive the new one.
void BoosterController::ListenTimerCompleted(const std::shared_ptr<BoosterData>& data) {
    BoosterConfigPtr config = data ? GetConfigByID(data->id) : nullptr;
    if (!config) return;
    m_Effect = std::max(m_Effect - config->Effect(), 1.0f);
    m_OnEffectChange.Invoke(m_Effect);
    m_OnEffectChangeWithTime.Invoke(m_Effect, m_Timers.GetMinTime());
    OnEffectTimeLeft.Invoke(m_Effect);
    if (auto* root = m_Root.Get()) {
        root->ReturnInPoolBoost(*data);
        // Another booster of the same value still running keeps its value's icon in the row.
        for (const auto& desc : m_Descriptions)
            if (desc->data != data && desc->config->value == config->value && desc->data->IsActive()) root->SpawnBoost(desc->config);
    }
    if (auto* window = m_Window.Get()) window->SetBoosts(m_Descriptions);
}

// ---------------------------------------------------------------- super boosters

void BoosterController::AddSuperBooster(int id, int amount) {
    if (!m_Data || !big_config || !big_config->GetSuperConfig(id)) {
        DebugExtension::LogError(*this, "no super booster with id " + std::to_string(id) + ": nothing added");
        return;
    }
    if (amount <= 0) return;
    SuperBoosterData* entry = m_Data->GetSuperBooster(id);
    if (!entry) {
        // A super booster added to the game after the record was written.
        m_Data->SuperBoosters().push_back({id, 0});
        entry = &m_Data->SuperBoosters().back();
    }
    entry->count += amount;
}

// Opening a super booster exchanges it for one drawn booster, which goes into the stock and is not
// started.
BoosterDescriptionPtr BoosterController::ActivateSuperBooster(int id) {
    auto config = big_config ? big_config->GetSuperConfig(id) : nullptr;
    SuperBoosterData* entry = m_Data ? m_Data->GetSuperBooster(id) : nullptr;
    if (!config || !entry || entry->count <= 0) {
        DebugExtension::LogError(*this, "no super booster " + std::to_string(id) + " to open");
        return nullptr;
    }
    BoosterConfigPtr drawn = config->GetRandomBooster();
    BoosterDescriptionPtr desc = drawn ? GetDescription(drawn->id) : nullptr;
    // Both counts change after this test, so a draw that yields nothing known leaves the super
    // booster unspent.
    if (!desc) return nullptr;
    --entry->count;
    ++desc->data->count;
    OnSuperBoosterActivated.Invoke(drawn);
    SendAnalytic(*desc->data, kActivate);
    RefrashWindow();
    return desc;
}

int BoosterController::GetSuperBoosterCount(int id) const {
    const SuperBoosterData* entry = m_Data ? m_Data->GetSuperBooster(id) : nullptr;
    return entry ? entry->count : 0;
}

// A reward of three super boosters makes three draws and announces three icons. If a draw fails
// the loop stops and the rest stay in the stock. needRefrash has no say in that case, because each
// opening refreshes the window itself. Reward types not listed here throw.
void BoosterController::AddReward(const RewardRef& reward, int amount, bool needRefrash) {
    switch (reward.Type()) {
        case ::RewardType::Boost:
        case ::RewardType::MoneySoft:
            AddBoost(reward.ID(), amount, needRefrash);
            break;
        case ::RewardType::SuperBoost:
            // Every super booster of the reward is added and opened, not just one.
            AddSuperBooster(reward.ID(), amount);
            for (int i = 0; i < amount; ++i) {
                BoosterDescriptionPtr desc = ActivateSuperBooster(reward.ID());
                if (!desc) break;
                BoostActivated.Invoke(desc->config->icon);
            }
            return;
        default:
            throw std::invalid_argument("BoosterController >>> reward type " + ToString(reward.Type()) + " is not a booster");
    }
    engine::Debug::Log("Добавлен Boost id:" + std::to_string(reward.ID()) + " в к-ве " + std::to_string(amount) + " штук");
}

// ---------------------------------------------------------------- window, pushes, analytics

void BoosterController::RefrashWindow() {
    auto* window = m_Window.Get();
    // A window that is neither open nor stacked is left alone; ShowWindow hands it the current
    // list before it appears.
    if (window && (window->IsWindowOpen() || window->IsWindowStack())) window->SetBoosts(m_Descriptions);
}

// Works as a toggle: a call while the window is open closes it.
void BoosterController::ShowWindow() {
    auto* window = m_Window.Get();
    if (!window) {
        DebugExtension::LogError(*this, "no boosters window in the scene");
        return;
    }
    if (window->IsWindowOpen()) {
        window->CloseWindow();
        return;
    }
    window->SetBoosts(m_Descriptions);
    window->ShowAlone();
}

// Returns one push per running booster, due when its time runs out: with 600 s left, ten minutes
// from now. No pushes at all is reported as an empty optional, not as an empty list.
std::optional<std::vector<PushInfo>> BoosterController::GetPushes() {
    if (!m_Loaded) {
        engine::Debug::LogError("Ошибка BoosterDescription был Null");
        return std::nullopt;
    }
    // The player switched notifications off in the settings: nothing is announced.
    if (auto* notifications = m_Switch.Get(); notifications && !notifications->NeedSendNotification())
        return std::nullopt;
    std::vector<PushInfo> pushes;
    for (const auto& desc : m_Descriptions) {
        const float left = desc->data->TimeLeft();
        if (left <= 0) continue;
        pushes.push_back({DeviceClock::Now() + SecondsToSpan(left), Utility::Localization::Localize(m_PushTitleKey),
                          Utility::Localization::Localize(m_PushTextKey)});
    }
    if (pushes.empty()) return std::nullopt;
    return pushes;
}

std::string BoosterController::SetNameToAnalitics(const BoosterConfig& config) {
    return ToString(config.value) + "_Duration:" + TextLib::ToDaysTime(config.time, true) + "_Price:" + NumberCulture::General(config.price);
}

// The name serves twice, in the event and as the key of its one parameter: a purchase is logged as
// "BoostersPurchaseBooster" with the key "PurchaseBooster". Without a config or an analytics
// service nothing is sent, and the caller is not told.
void BoosterController::SendAnalytic(const BoosterData& data, const std::string& nameAnalitic) const {
    BoosterConfigPtr config = GetConfigByID(data.id);
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!config || !analytics) return;
    analytics->LogEvent("Boosters" + nameAnalitic, {{nameAnalitic, SetNameToAnalitics(*config)}}, services::AnalyticType::ProductAnalytics);
}
