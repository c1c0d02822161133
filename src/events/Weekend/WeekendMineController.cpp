/*
 * Runs the weekend mine as a cycle of waiting and running, kept in m_Data with the timer that ends
 * the current state. Init gets the config, registers store deliveries and, once the event is
 * unlocked, has RunHandleEvent pick the state; ValidateTimer later moves it on. While the event
 * runs, shaft upgrades complete the tasks drawn by GenerateLevel, and their rewards pass through a
 * queue to the case window and may open a found offer. Most other systems are reached through the
 * Services that Gathered fills on first use.
 */
#include "events/Weekend/WeekendMineController.h"

#include <chrono>
#include <stdexcept>

#include "battlepass/Engine/IBattlePassViewManager.h"
#include "battlepass/Timing/IBattlePassTimeController.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "core/Timer/TimeMaster.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "events/Weekend/WeekendMineOfferController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "production/IMinesState.h"
#include "production/Mines/MinesController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "core/Notifications/INotificationSwitch.h"
#include "events/Weekend/WeekendListExtensions.h"
#include "shop/StorePurchasesController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Rewards/RewardModel.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace {
using Utils::Timer::TimeMaster;

// Negative when `to` lies before `from`.
float SecondsBetween(DateTime from, DateTime to) { return static_cast<float>(SpanToSeconds(to - from)); }
TimeSpan Hours(int h) { return std::chrono::duration_cast<TimeSpan>(std::chrono::hours(h)); }
}  // namespace

WeekendMineController::Services& WeekendMineController::Gathered() {
    // Filled once. A pointer that was null at that moment stays null in the struct, while the
    // lambdas below look up their controller anew at each call.
    if (m_HasServices) return m_Services;
    m_HasServices = true;
    Services& s = m_Services;
    s.currentLocation = [] {
        auto* locations = LocationsController::Instance();
        // Without a locations controller the player counts as standing in the first mine.
        return locations ? locations->CurrentKey() : TargetKey();
    };
    s.setLocation = [](const LocationKey& key) {
        if (auto* locations = LocationsController::Instance()) locations->SetLocation(key);
    };
    s.openWeekendLocation = [] {
        if (auto* locations = LocationsController::Instance()) locations->OpenWeekendLocation();
    };
    s.resetSoftCurrency = [] {
        if (auto* soft = SoftCurrencyController::Instance()) soft->ResetEventWeekendIslandCurrency(Utility::Datas::BigIntegerWrapper(m_ResetSoftCurrency));
    };
    s.resetProduction = [] {
        if (auto* prestige = PrestigeController::Instance()) prestige->ResetEvent(WeekendKey());
    };
    // The services live in this controller, so their lambdas may read its fields.
    s.firstMineOpenShafts = [this] {
        auto* mines = m_MinesState.Get();
        return mines ? mines->GetCountOpenShaftInMine(TargetKey()) : 0;
    };
    s.firstMinePrestige = [this] {
        auto* prestige = m_Prestige.Get();
        return prestige ? prestige->FindPrestigeLevel(TargetKey()).value_or(0) : 0;
    };
    if (auto* mines = MinesController::Instance()) {
        s.onMineAdded = &mines->OnMineAdded();
        s.onShaftUpgraded = &mines->OnUpgraded();
    }
    if (auto* locations = LocationsController::Instance()) s.onLocationChange = &locations->OnLocationChange();
    s.collectors = m_RewardCollectorsContainer.Get();
    s.buildReward = RewardModel::Configure;
    s.buildView = RewardModel::View;
    s.map = m_Map.Get();
    s.caseWindow = m_CaseWindow.Get();
    s.foundWindow = m_FoundWindow.Get();
    s.shopCards = m_ShopCards.Get();
    s.offer = m_WeekendMineOfferController.Get();
    s.passTimer = m_BattlePassTimeController.Get();
    s.purchases = m_StorePurchasesController.Get();
    s.showPassInfo = [this] {
        if (auto* view = m_PassViews.Get()) view->ShowBattlePassWindow(m_WeekendPassId);
    };
    s.localize = [](const std::string& key) { return TextLocalizer::Localize(key); };
    s.notificationsOn = [this] {
        auto* settings = m_NotificationSwitch.Get();
        // Without a settings service the pushes stay on.
        return !settings || settings->NeedSendNotification();
    };
    return s;
}

void WeekendMineController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<WeekendMineData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    // The record is copied, so nothing here depends on `data` afterwards. Null data gives the
    // defaults without a log entry.
    m_Data = record ? *record : WeekendMineData();
}

MasterFSM::OperationStatus WeekendMineController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus WeekendMineController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void WeekendMineController::Init() {
    Services& s = Gathered();
    // A config that is already set is kept; the provider is asked only when there is none.
    if (!m_Config)
        if (auto* provider = m_ConfigsProvider.Get())
            if (auto config = provider->TryGetConfig<WeekendMineConfig>(); config.Success) m_Config = config.Value;
    if (!m_Config) {
        engine::Debug::LogError("WeekendMineController >> Failed to get configs");
        if (s.map) s.map->SetEventLocation(std::nullopt, false);
        return;
    }
    // Comes before the checks of switch and unlocking, so a purchase the store hands over reaches
    // its callback even while the event is off or locked.
    RegisterDeliveries();
    if (s.map) s.map->SetEventLocation(std::nullopt, false);
    // An event that was running when the switch went off is carried on to its end; StartEvent then
    // refuses to begin the next one.
    if (!m_Config->IsEnabled() && !m_Data.m_IsEventStart) return;
    if (!s.foundCard && s.shopCards) s.foundCard = s.shopCards->CreateFoundOfferCard();
    if (s.offer) {
        // Subscribed before RunHandleEvent, which may raise this event at once; later on the offer
        // would miss the first state.
        m_OnChangeEventStateOffer = m_OnChangeEventState.Subscribe([offer = s.offer](bool running) { offer->InitStateEvent(running); });
    }
    // A player who has visited the island before skips the unlock test. The others wait here for a
    // new shaft, and OnMineAdded tests again.
    if (!m_Data.m_IsFirstShowed && !Unlocked()) {
        if (s.onMineAdded) m_MineAdded = s.onMineAdded->Subscribe([this](int shaft) { OnMineAdded(shaft); });
        return;
    }
    RunHandleEvent();
}

void WeekendMineController::RegisterDeliveries() {
    Services& s = Gathered();
    // The offer gets its reward lists before its products are registered, and also when there is
    // no store.
    if (s.offer) s.offer->SetRewards(m_Config->CompoundOfferRewards());
    if (!s.purchases) return;
    if (s.offer)
        for (IAppType product : {WeekendMineOfferController::m_Small, WeekendMineOfferController::m_Medium, WeekendMineOfferController::m_Big,
                                 WeekendMineOfferController::m_BuyAll})
            s.purchases->RegisterDelivery(product, [offer = s.offer, product] { offer->SuccessCallback(product); });
    for (const FoundOfferInfo& info : m_Config->FoundOfferInfos())
        if (info.m_AppType != IAppType::None) s.purchases->RegisterDelivery(info.m_AppType, [this] { SuccessCallback(); });
}

// Reads m_Services directly, so Gathered must have run and m_Config must be set, as Init sees to.
// Enough open shafts or any prestige will do: with MinLevel 5, three shafts and prestige 1 unlock
// the event.
bool WeekendMineController::Unlocked() const {
    const Services& s = m_Services;
    const int shafts = s.firstMineOpenShafts ? s.firstMineOpenShafts() : 0;
    const int prestige = s.firstMinePrestige ? s.firstMinePrestige() : 0;
    return shafts >= m_Config->MinLevel() || prestige > 0;
}

void WeekendMineController::OnMineAdded(int) {
    if (!Unlocked()) return;
    // Ends the subscription first, so that further shafts do not run the start-up again.
    m_MineAdded.Reset();
    RunHandleEvent();
}

WeekendWindow WeekendMineController::Window(DateTime reference) const {
    // Any timer counts here, waiting or running; it decides which window the calendar picks on the
    // closing weekday before the hour.
    return WeekendCalendar::GetEventDates(reference, TimeMaster::Now(), m_Config->StartDayOfWeek(), m_Config->EndDayOfWeek(), m_Config->Hour(),
                                          m_Data.m_Timer.has_value());
}

void WeekendMineController::RunHandleEvent() {
    Services& s = Gathered();
    if (s.openWeekendLocation) s.openWeekendLocation();
    if (s.onLocationChange) m_LocationChanged = s.onLocationChange->Subscribe([this](const LocationKey& key) { OnLocationChange(key); });
    const DateTime now = DeviceClock::Now();
    // A saved timer means a state to continue. Without one the state is worked out from the
    // calendar alone.
    if (m_Data.m_Timer) {
        ValidateTimer();
    } else {
        const WeekendWindow window = Window(now);
        if (window.start > now) {
            if (s.openWeekendLocation) s.openWeekendLocation();
            EnterWaiting(window.start, now, false);
        } else {
            // A new event in the middle of its window: its mine and wallet start afresh, as
            // they do when a waiting countdown ends.
            if (s.resetProduction) s.resetProduction();
            if (s.resetSoftCurrency) s.resetSoftCurrency();
            StartEvent(window.end);
        }
    }
    // The player may already stand on the island, with no change of location to report it, so the
    // current place is handled by hand.
    if (s.currentLocation) OnLocationChange(s.currentLocation());
    RefreshMap();
}

// Begins the countdown to `start`. With `fromRunning` the wallet is left alone, since
// ValidateTimer resets it when the countdown ends, and the composite offer's data is cleared
// instead.
void WeekendMineController::EnterWaiting(DateTime start, DateTime now, bool fromRunning) {
    Services& s = Gathered();
    if (!fromRunning && s.resetSoftCurrency) s.resetSoftCurrency();
    m_Data.m_Timer = RefTimer(SecondsBetween(now, start));
    // -1 stands for no found offer yet; the first task that asks for one raises it to 0.
    m_Data.m_LastIndexOffer = -1;
    m_Data.m_IsEventStart = false;
    CreateWaitingTween();
    if (s.resetProduction) s.resetProduction();
    // The island's production has just been reset, so a player still there is moved to the first
    // mine.
    if (s.currentLocation && s.setLocation && s.currentLocation().island == Island::WeekendIsland) s.setLocation(TargetKey());
    RefreshMap();
    if (fromRunning && s.offer) s.offer->ResetData();
    m_OnChangeEventState.Invoke(false);
}

void WeekendMineController::StartEvent(DateTime end) {
    Services& s = Gathered();
    m_Data.m_IsLastOfferBuy = false;
    m_Data.m_LastIndexOffer = -1;
    // With the switch off no timer remains, so GetPushes has nothing to announce and listeners
    // hear of no start.
    if (!m_Config->IsEnabled()) {
        m_Data.m_Timer.reset();
        m_Data.m_IsEventStart = false;
        return;
    }
    m_Data.m_Timer = RefTimer(SecondsBetween(DeviceClock::Now(), end));
    m_Data.m_IsEventStart = true;
    // The weekend uses the first entry of LevelInfos.
    GenerateLevel(0);
    RefreshMap();
    // The offer receives rewards and timer before the event below makes it switch to the running
    // state.
    if (s.offer) s.offer->Init(&m_Config->CompoundOfferRewards(), m_Data.m_Timer);
    m_OnChangeEventState.Invoke(true);
}

// Moves the saved state on by two facts: whether the event was running and whether its timer has
// run out. Running and out leads to waiting; running with time left is resumed; waiting and out
// starts the event; waiting with time left just sets the tween again. It may be called repeatedly,
// by the tween, by the pass timer and at start-up.
void WeekendMineController::ValidateTimer() {
    if (!m_Data.m_Timer || !m_Config) return;
    Services& s = Gathered();
    const DateTime now = TimeMaster::Now();
    const WeekendWindow window = Window(now);
    const bool completed = m_Data.m_Timer->IsCompleted();
    if (m_Data.m_IsEventStart && completed) {
        EnterWaiting(window.start, now, true);
        engine::Debug::Log("WeekendMineController >> Start Weekend event, mode final");
    } else if (m_Data.m_IsEventStart) {
        // Resuming draws no new tasks: m_Data.m_Level stays, and with it the boxes already
        // completed.
        if (s.offer) s.offer->Init(&m_Config->CompoundOfferRewards(), m_Data.m_Timer);
        m_OnChangeEventState.Invoke(true);
        RefreshMap();
        engine::Debug::Log("WeekendMineController >> Start Weekend event, mode progress");
    } else if (completed) {
        // The countdown can end while the calendar still puts the opening ahead, for instance when
        // the configured hour has moved later. The wait is then set anew.
        if (window.start > now) {
            m_Data.m_Timer = RefTimer(SecondsBetween(now, window.start));
            m_Data.m_LastIndexOffer = -1;
            m_Data.m_IsEventStart = false;
            CreateWaitingTween();
            RefreshMap();
            return;
        }
        // Old purchases are cleared before StartEvent gives the offer its new rewards and timer;
        // the other way round the reset would follow the set-up.
        if (s.offer) s.offer->ResetData();
        if (s.openWeekendLocation) s.openWeekendLocation();
        if (s.resetSoftCurrency) s.resetSoftCurrency();
        StartEvent(window.end);
        engine::Debug::Log("WeekendMineController >> Start Weekend event, mode restart");
    } else {
        CreateWaitingTween();
        engine::Debug::Log("WeekendMineController >> Start Weekend event, mode sleep");
    }
    RefreshFoundCard();
    // Hooks this same check to the weekend pass's timer. The flag keeps repeated calls from adding
    // it twice and tells OnDestroy that there is something to remove.
    if (m_Data.m_Timer && !m_Data.m_Timer->IsCompleted() && s.passTimer && !m_PassTimerHooked) {
        m_PassTimerHooked = true;
        s.passTimer->AddComplete(m_WeekendPassId, TimerAction{this, "WeekendMineController.ValidateTimer", [this] { ValidateTimer(); }});
    }
}

void WeekendMineController::CreateWaitingTween() {
    // Kills the earlier tween first, so that no two pending checks run side by side.
    if (m_WaitingTween) m_WaitingTween->Kill();
    m_WaitingTween.reset();
    if (!m_Data.m_Timer) return;
    // A timer already past counts as zero left, so the next check comes after m_ValidateDelay
    // alone. The extra delay puts the check behind the timer's end rather than right on it.
    const float duration = std::max(0.0f, m_Data.m_Timer->TimeLeft()) + m_ValidateDelay;
    // The tween may finish after this object is gone, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    engine::Ref<WeekendMineController> self(this);
    m_WaitingTween = tween::Tween::Float(duration, 0, duration, nullptr);
    m_WaitingTween->OnComplete([self] {
        if (self) self->ValidateTimer();
    });
}

void WeekendMineController::GenerateLevel(int level) {
    // A missing level is logged and leaves the tasks in m_Data.m_Level as they were.
    if (level < 0 || level >= static_cast<int>(m_Config->LevelInfos().size())) {
        engine::Debug::LogError("WeekendMineController >> Count LevelInfos >= level");
        return;
    }
    const WeekendMineLevelConfig& config = m_Config->LevelInfos()[static_cast<std::size_t>(level)];
    // The config's pools stay whole: each event draws from a copy of them.
    std::vector<RewardLevelsInfo> pools = config.m_Rewards;
    RandomSource& random = RandomSource::Shared();
    WeekendLevelInfo info;
    for (const WeekendTaskConfig& task : config.m_TaskInfos) {
        WeekendTaskInfo t;
        // When the pool has run dry the reward keeps its default; OnUpgraded recognises that by
        // the empty reward type.
        if (auto reward = WeekendListExtensions::GetRewardByType(pools, task.m_RewardType, random)) t.m_WeekendReward = *reward;
        t.m_IdShaft = random.Range(task.m_MinShaft, task.m_MaxShaft);
        // Equal bounds leave nothing to draw from, so the minimum is set outright. Bounds 3 and 6
        // give a shaft from 3 to 5, bounds 3 and 3 give shaft 3.
        if (task.m_MaxShaft == task.m_MinShaft) t.m_IdShaft = task.m_MinShaft;
        t.m_Level = random.Range(task.m_MinLevel, task.m_MaxLevel);
        if (task.m_MaxLevel == task.m_MinLevel) t.m_Level = task.m_MinLevel;
        t.m_IsNeedShowOffer = task.IsNeedShowOffer();
        info.m_WeekendTaskInfos.push_back(std::move(t));
    }
    m_Data.m_Level = std::move(info);
    // The stored views belong to the previous tasks; boxes enter again through CheckNeedShow.
    m_CaseBoxViews.clear();
}

// Answers whether a shaft's box should be visible and remembers the view for OnUpgraded. The view
// is not owned and must live as long as it stays in the map. A shaft without a task gets false and
// is not stored.
bool WeekendMineController::CheckNeedShow(int shaftId, ICaseBoxView* view) {
    if (!m_Data.m_Level) return false;
    for (const WeekendTaskInfo& task : m_Data.m_Level->m_WeekendTaskInfos) {
        if (task.m_IdShaft != shaftId) continue;
        m_CaseBoxViews[shaftId] = view;
        return !task.m_IsComplete;
    }
    return false;
}

void WeekendMineController::OpenShaft() {
    Services& s = Gathered();
    if (s.openWeekendLocation) s.openWeekendLocation();
    if (s.setLocation) s.setLocation(WeekendKey());
}

void WeekendMineController::OnLocationChange(const LocationKey& key) {
    Services& s = Gathered();
    if (key.island != Island::WeekendIsland) {
        // Upgrades are followed on the weekend island alone: the event carries just a shaft and a
        // level, so shaft 3 of another mine would otherwise complete a task here.
        m_Upgraded.Reset();
        return;
    }
    // The pass window is shown on the first visit. The flag is part of m_Data and also spares the
    // player the unlock test in Init.
    if (!m_Data.m_IsFirstShowed) {
        if (s.showPassInfo) s.showPassInfo();
        m_Data.m_IsFirstShowed = true;
    }
    if (s.offer && s.offer->IsFirstOpen()) s.offer->FirstOpenWindow();
    // Drops the old subscription before making a new one, so that one upgrade is not handled
    // twice.
    m_Upgraded.Reset();
    if (s.onShaftUpgraded) m_Upgraded = s.onShaftUpgraded->Subscribe([this](int shaftId, int level) { OnUpgraded(shaftId, level); });
}

void WeekendMineController::OnUpgraded(int shaftId, int level) {
    if (!m_Data.m_Level || !m_Data.m_IsEventStart) return;
    Services& s = Gathered();
    for (WeekendTaskInfo& task : m_Data.m_Level->m_WeekendTaskInfos) {
        // The level has to reach the task's, not equal it: a jump from 20 to 30 completes tasks
        // for 25 and for 30 on that shaft in one call.
        if (task.m_IsComplete || task.m_IdShaft != shaftId || task.m_Level > level) continue;
        // Marked before any window or callback runs, so a further upgrade finds the task done and
        // does not pay it again.
        task.m_IsComplete = true;
        if (auto it = m_CaseBoxViews.find(shaftId); it != m_CaseBoxViews.end() && it->second) it->second->Disable();
        if (s.offer && s.offer->IsFirstOpen()) s.offer->OpenWindow();
        // A task whose pool had run dry pays nothing; its box still opens.
        std::shared_ptr<IReward> reward = task.m_WeekendReward.RewardType().empty() || !s.buildReward ? nullptr : s.buildReward(task.m_WeekendReward);
        if (!reward) {
            // There is nothing to show in the case window, but the found offer tied to the task
            // still follows.
            if (task.m_IsNeedShowOffer) GetRewardCallback(task, nullptr);
            continue;
        }
        // Every task finished in this call offers its own reward, one after the other.
        m_PendingRewards.emplace_back(task, std::move(reward));
    }
    OfferNextReward();
}

// Shows the queued rewards one at a time: m_RewardShown blocks the next until the window's
// callback has lowered it. Without a window the method calls itself until the queue is empty.
void WeekendMineController::OfferNextReward() {
    Services& s = Gathered();
    if (m_RewardShown || m_PendingRewards.empty()) return;
    // Both values are copied out, because the erase below destroys the entry.
    auto [task, reward] = m_PendingRewards.front();
    m_PendingRewards.erase(m_PendingRewards.begin());
    std::optional<RewardView> view = s.buildView ? s.buildView(*reward) : std::nullopt;
    if (!s.caseWindow || !view) {
        // Nowhere to show it: the reward is granted without its window.
        GetRewardCallback(task, reward);
        OfferNextReward();
        return;
    }
    m_RewardShown = true;
    // The task is captured by value: a new event may replace m_Data.m_Level before the button is
    // pressed.
    s.caseWindow->ShowReward(*view, reward, [this, task](const std::shared_ptr<IReward>& taken) {
        // Lowered first, or the call of OfferNextReward below would return at once.
        m_RewardShown = false;
        GetRewardCallback(task, taken);
        OfferNextReward();
    });
}

// Grants the reward, if there is one, then opens the next found offer when the task asks for it. A
// failed grant is logged and left out of the journal, but does not hold back the offer.
void WeekendMineController::GetRewardCallback(const WeekendTaskInfo& task, const std::shared_ptr<IReward>& reward) {
    Services& s = Gathered();
    if (reward && (!s.collectors || !s.collectors->CollectReward(reward.get())))
        engine::Debug::LogError("WeekendMineController >> a case box's reward was not granted: " + task.m_WeekendReward.Describe());
    // A case box is paid once a weekend: the weekend's start, the level and the shaft name it.
    else if (reward)
        GrantsJournal::Record("event", "weekend " + (m_Data.m_Timer ? FormatRoundTrip(m_Data.m_Timer->StartTime()) : std::string("-")) + " level " +
                                           std::to_string(task.m_Level) + " shaft " + std::to_string(task.m_IdShaft));
    if (!task.m_IsNeedShowOffer) return;
    // From -1 the first such task opens offer 0 and the second offer 1. Past the end of the list
    // OpenFoundOffer logs an error and shows nothing.
    ++m_Data.m_LastIndexOffer;
    m_Data.m_IsLastOfferBuy = false;
    ShowOffer();
    RefreshFoundCard();
}

void WeekendMineController::ShowOffer() { OpenFoundOffer(m_Data.m_LastIndexOffer, true); }

// Opens an offer by its place in the list; m_LastIndexOffer stays unchanged and the window gets no
// new timer.
void WeekendMineController::ShowOfferForIndex(int index) { OpenFoundOffer(index, false); }

void WeekendMineController::OpenFoundOffer(int index, bool withTimer) {
    Services& s = Gathered();
    if (!m_Config || index < 0 || index >= static_cast<int>(m_Config->FoundOfferInfos().size())) {
        engine::Debug::LogError("WeekendMineController >> m_Config.FoundOfferInfos does't contain an element with an index " + std::to_string(index));
        return;
    }
    const FoundOfferInfo& info = m_Config->FoundOfferInfos()[static_cast<std::size_t>(index)];
    // m_Rewards is what SuccessCallback will grant, so it is rebuilt for each offer opened, even
    // when there is no window to show it.
    m_Rewards.clear();
    std::vector<RewardView> views;
    for (const RewardConfig& config : info.m_Reward) {
        std::shared_ptr<IReward> reward = s.buildReward ? s.buildReward(config) : nullptr;
        if (!reward) continue;
        if (auto view = s.buildView ? s.buildView(*reward) : std::nullopt) views.push_back(std::move(*view));
        // A reward without a view is missing from the window but is still granted.
        m_Rewards.push_back(std::move(reward));
    }
    if (!s.foundWindow) return;
    const IAppType product = info.m_AppType;
    s.foundWindow->SetRewardsInfo(views);
    s.foundWindow->SetInAppInfo(s.purchases ? s.purchases->GetPrice(product) : std::string());
    // The button just starts the purchase. The rewards come through the delivery registered in
    // RegisterDeliveries. The store pointer and product are captured by value, as `info` is a
    // local reference.
    s.foundWindow->SetCallback([purchases = s.purchases, product] {
        if (purchases) purchases->Buy(product, nullptr);
    });
    if (withTimer) s.foundWindow->SetTimer(m_Data.m_Timer);
    s.foundWindow->ShowOffer();
}

void WeekendMineController::SuccessCallback() {
    Services& s = Gathered();
    // A purchase the store hands over at start-up, before any window was opened.
    if (m_Rewards.empty() && m_Config && m_Data.m_LastIndexOffer >= 0 && m_Data.m_LastIndexOffer < static_cast<int>(m_Config->FoundOfferInfos().size()))
        for (const RewardConfig& config : m_Config->FoundOfferInfos()[static_cast<std::size_t>(m_Data.m_LastIndexOffer)].m_Reward)
            if (auto reward = s.buildReward ? s.buildReward(config) : nullptr) m_Rewards.push_back(std::move(reward));
    for (const auto& reward : m_Rewards)
        if (!s.collectors || !s.collectors->CollectReward(reward.get())) engine::Debug::LogError("WeekendMineController >> a found offer's reward was not granted");
    // Emptied so that a later delivery does not pay these rewards again; it builds its own from
    // the config.
    m_Rewards.clear();
    if (s.foundCard) s.foundCard->Close();
    if (s.foundWindow) s.foundWindow->CloseOffer();
    // Keeps RefreshFoundCard from showing the card again until another task brings a new offer.
    m_Data.m_IsLastOfferBuy = true;
}

// Shows the shop card while there is an unbought found offer and time left on the timer, and
// closes it otherwise. The click reads m_LastIndexOffer when it happens, so it opens the latest
// offer.
void WeekendMineController::RefreshFoundCard() {
    Services& s = Gathered();
    if (!s.foundCard) return;
    if (m_Data.m_IsLastOfferBuy || m_Data.m_LastIndexOffer == -1 || !m_Data.m_Timer || m_Data.m_Timer->IsCompleted()) {
        s.foundCard->Close();
        return;
    }
    s.foundCard->Show([this] { ShowOffer(); });
}

// Puts all found offers into the shop at once, one card for each, and starts the composite offer
// with the calendar's window. Throws when there is no config.
tasks::Task<> WeekendMineController::OpenOfferPanelInShop() {
    if (!m_Config) throw std::runtime_error("WeekendMineController >> no config: no weekend offer to show");
    Services& s = Gathered();
    const DateTime now = DeviceClock::Now();
    if (!m_Data.m_Timer) {
        // A day of running event (taken literally, "the seconds of the time a day ahead" would
        // end the event within a minute, before the offers could be looked at).
        m_Data.m_Timer = RefTimer(SecondsBetween(now, now + Hours(24)));
        m_Data.m_IsEventStart = true;
    }
    if (!s.foundCard && s.shopCards) s.foundCard = s.shopCards->CreateFoundOfferCard();
    const int count = static_cast<int>(m_Config->FoundOfferInfos().size());
    IFoundOfferCard* card = s.foundCard;
    // Offer 0 uses the regular card and offer i + 1 uses m_TestCards[i]: three offers need two
    // extra cards. The loop also ends when no further card can be made.
    for (int i = 0; i < count && card; ++i) {
        card->Show([this, i] { ShowOfferForIndex(i); });
        // Stops before a card is made that no offer would fill.
        if (i + 1 == count) break;
        // The cards made on an earlier press are used again.
        const std::size_t extra = static_cast<std::size_t>(i);
        if (extra < m_TestCards.size()) {
            card = m_TestCards[extra];
        } else {
            card = s.shopCards ? s.shopCards->CreateFoundOfferCard() : nullptr;
            if (card) m_TestCards.push_back(card);
        }
    }
    const WeekendWindow window = Window(now);
    if (s.offer) {
        s.offer->Init(&m_Config->CompoundOfferRewards(), RefTimer(SecondsBetween(now, window.end)));
        s.offer->InitStateEvent(true);
    }
    co_return;
}

void WeekendMineController::RefreshMap() {
    Services& s = Gathered();
    if (s.map) s.map->SetEventLocation(m_Data.m_Timer, m_Data.m_IsEventStart);
}

// Builds the pushes for the current state, or nothing without a timer or with notifications off.
// The timer's end is the event's close while it runs and its opening while it waits: the first
// gives one push ahead of the close, the second one ahead of the opening and one at it.
std::optional<std::vector<PushInfo>> WeekendMineController::GetPushes() {
    if (!m_Data.m_Timer) return std::nullopt;
    Services& s = Gathered();
    if (s.notificationsOn && !s.notificationsOn()) return std::nullopt;
    // Without a localizer the key itself becomes the text.
    const auto text = [&s](const std::string& key) { return s.localize ? s.localize(key) : key; };
    const DateTime end = m_Data.m_Timer->EndTime();
    std::vector<PushInfo> pushes;
    const auto push = [&](DateTime date, const std::string& name) {
        PushInfo info;
        info.date = date;
        // For "start" the keys are push_weekend_acceleration_start_title and
        // push_weekend_acceleration_start_description.
        info.title = text("push_weekend_acceleration_" + name + "_title");
        info.text = text("push_weekend_acceleration_" + name + "_description");
        pushes.push_back(std::move(info));
    };
    if (m_Data.m_IsEventStart) {
        push(end - Hours(m_PushOffsetHours), "end");
    } else {
        push(end - Hours(m_PushOffsetHours), "announce");
        push(end, "start");
    }
    return pushes;
}

void WeekendMineController::OnDestroy() {
    if (m_WaitingTween) m_WaitingTween->Kill();
    if (m_PassTimerHooked)
        if (auto* timer = m_BattlePassTimeController.Get())
            timer->RemoveComplete(m_WeekendPassId, TimerAction{this, "WeekendMineController.ValidateTimer", nullptr});
}
