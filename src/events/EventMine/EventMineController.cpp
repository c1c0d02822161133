/*
 * Runs the life of the weekly event: it places the dates, announces the event, lets the player
 * join, closes it and moves on to the next theme. `Load` and then `Init` must come before
 * `GlobalValidation`, which brings the saved state up to date. From then on `StartTimer` and
 * `LocationCheck` drive each other: the countdown ends, the check decides between waiting, running
 * and closed, and a new countdown starts. The state they share is the saved record `m_Data`, above
 * all its dates, theme index and the join and closed flags.
 */
#include "events/EventMine/EventMineController.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>

#include "content/liveops/LiveOpsPresenter.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "core/Timer/TimeMaster.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "events/EventMine/IEventMineWindows.h"
#include "events/EventMine/TasksEventController.h"
#include "platform/engine/Log.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/BigLocationsConfig.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "ui/Hud/CurrencyIndicators.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;

namespace {

// Null while there is no GUI, so callers test the result before use.
SpecialNotifyManager* Notifys() {
    GUIController* gui = GUIController::Instance();
    return gui ? gui->SpecialNotifys() : nullptr;
}

DateTime DeviceNow() { return DeviceClock::Now(); }

// The pattern is a translated text, and a malformed one makes fmt throw; the raw pattern is then
// shown instead.
std::string Format(const std::string& pattern, const std::string& value) {
    try {
        return fmt::format(fmt::runtime(pattern), value);
    } catch (const std::exception&) {
        return pattern;
    }
}

// The search goes on behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, since an empty text matches everywhere and the loop
// would not end.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
    return text;
}

}  // namespace

// A null config becomes a default-built one, so `m_BigConfig` can be used without a null test
// afterwards. The flag keeps `Load` and `Init` from loading another config over one that was set
// from outside.
void EventMineController::SetBigConfig(std::shared_ptr<const EventBigConfig> config) {
    m_BigConfig = config ? std::move(config) : std::make_shared<EventBigConfig>();
    m_BigConfigSet = true;
}

// No record at all is a normal first start and gives defaults silently; a record of another type
// gives the same defaults with an error in the log. A good record is copied, and the early return
// leaves its repeat counts as they were saved. Fresh data gets a count of 0 for each configured
// theme.
void EventMineController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<EventMineData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (!m_BigConfigSet) SetBigConfig(EventBigConfig::Load());
    // The live-ops client holds the record weakly: a new one is registered again at the start.
    if (record) {
        m_Data = std::make_shared<EventMineData>(*record);
        return;
    }
    m_Data = std::make_shared<EventMineData>();
    for (const EventConfig& config : m_BigConfig->EventConfigs()) m_Data->Repeats.push_back({config.eventType, 0});
}

OperationStatus EventMineController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

OperationStatus EventMineController::Initing() {
    Init();
    return MasterFSM::kDone;
}

OperationStatus EventMineController::PostInit() {
    if (m_Working) GlobalValidation();
    return MasterFSM::kDone;
}

// `m_Working` turns true only after the themes and the constants have been found. Each early
// return leaves it false, and `MineAdded`, `GlobalValidation` and `LocationCheck` then do nothing.
// Old subscriptions are dropped first, so a second call does not leave handlers connected twice.
void EventMineController::Init() {
    m_Working = false;
    m_Subscriptions.clear();
    m_MineAdded = {};
    if (!m_BigConfigSet) SetBigConfig(EventBigConfig::Load());
    // The first event is placed on theme index 1, so index 1 has to exist.
    if (m_BigConfig->AmountEvent() < 2) {
        engine::Debug::LogError(fmt::format("EventMineController >>> the calendar needs at least two themes, {0} configured; the event mine stays closed",
                                            m_BigConfig->AmountEvent()));
        return;
    }
    // The saved index can fall outside the list when the number of themes has shrunk since the
    // save.
    if (m_Data->CurrentEventIndex < 0 || m_Data->CurrentEventIndex >= m_BigConfig->AmountEvent()) {
        engine::Debug::LogError(fmt::format("EventMineController >>> saved event {0} is not one of the {1} themes; the first theme is used",
                                            m_Data->CurrentEventIndex, m_BigConfig->AmountEvent()));
        m_Data->CurrentEventIndex = 0;
    }
    auto* provider = m_Configs.Get();
    std::shared_ptr<ConstantsBalance::ConstantsConfig> table;
    if (provider)
        if (auto constants = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>(); constants.Success) table = constants.Value;
    if (!table) {
        engine::Debug::LogError("EventMineController >>> constants config is null");
        return;
    }
    // The record needs a schedule before it is registered with the live-ops client, and it is
    // registered before the update is asked for so that it can take part in it.
    if (!m_Data->EventMineConfig) m_Data->EventMineConfig = EventMineConfig();
    VexPlugins::LiveOps::LiveOpsPresenter::RegisterImpl(m_Data, true);
    VexPlugins::LiveOps::LiveOpsPresenter::UpdateRemoteInfo();
    m_EventToStartDays = table->GetValue<int>("EventToStartDays", 0);
    m_EventToEndDays = table->GetValue<int>("EventToEndDays", 0);
    // A missing constant falls back to the given default. With 0 for `EventToStartDays`,
    // `IconUpdate` accepts just an event that is running at this moment.
    m_MinShaftForEnable = table->GetValue<int>(m_KeyMinShaftForEnable, m_DefaultMinShaftForEnable);
    m_Working = true;
    // The callback captures nothing and looks the controller up at each call, so it gives 0 rather
    // than touching a destroyed object.
    BigLocationsConfig::SetEventIndexSource([] {
        const EventMineController* self = EventMineController::Instance();
        return self ? self->IDEvent() : 0;
    });

    if (auto* hud = m_Hud.Get()) hud->Init();
    if (auto* locations = LocationsController::Instance()) AfterLocationChanged(locations->CurrentKey());

    if (auto* tasks = TasksEventController::Instance()) {
        // The end goes out and comes back: `CloseEvent` raises `OnEndEvent`, the tasks controller
        // handles it, and its `OnEndEventShow` leads to `EndListener`, which resets the location.
        m_Subscriptions.push_back(OnEndEvent.Subscribe([] {
            if (auto* owner = TasksEventController::Instance()) owner->Instance_OnEndEvent();
        }));
        m_Subscriptions.push_back(tasks->OnEndEventShow.Subscribe([this] { EndListener(); }));
    } else {
        DebugExtension::LogError(*this, "no event tasks: an event ends without rewards");
    }
    // Kept apart from the other subscriptions because `GlobalValidation` drops this one alone once
    // the event is unlocked.
    if (auto* mines = m_Mines.Get()) m_MineAdded = mines->OnMineAdded().Subscribe([this](int) { MineAdded(); });
    if (SpecialNotifyManager* notifys = Notifys())
        m_Subscriptions.push_back(notifys->OnNotifyClicked.Subscribe([this](const std::string& type) { NotificationClick(type); }));
    if (auto* map = m_Map.Get()) m_Subscriptions.push_back(map->OnTimeCompleted().Subscribe([this] { LocationCheck(); }));
    if (auto* open = m_OpenWindow.Get()) m_Subscriptions.push_back(open->OnTakePart().Subscribe([this] { TakePart(); }));
    if (auto* preview = m_PreviewWindow.Get()) m_Subscriptions.push_back(preview->OnTakePart().Subscribe([this] { TakePart(); }));
}

void EventMineController::OnDestroy() {
    if (m_TimeTween) m_TimeTween->Kill();
    m_Subscriptions.clear();
    m_MineAdded = {};
    // `Init` can return before the registration, hence the test.
    if (VexPlugins::LiveOps::LiveOpsPresenter::IsImplRegistered(m_Data)) VexPlugins::LiveOps::LiveOpsPresenter::UnregisterImpl(m_Data);
}

// ---- calendar ----

bool EventMineController::IsEventStartingIn(double seconds) const {
    const DateTime moment = DeviceNow() + SecondsToSpan(seconds);
    return m_Data->TimeStart() < moment && moment < m_Data->TimeEnd();
}

// Negative once `time` has passed.
double EventMineController::GetSecondsFromNowTo(DateTime time) { return SpanToSeconds(time - DeviceNow()); }

// A join time in the future, as after the device clock was set back, gives a negative span and
// fails the first test.
bool EventMineController::SuperTaskTimeCheck() const {
    const double since = SpanToSeconds(DeviceNow() - m_Data->TimeTakePartEvent.Data());
    return since >= 0 && since < DayAndHalfInSeconds;
}

// The placement reads the `TimeMaster` clock, while the comparisons with the stored dates read the
// device clock. A stored countdown matters on the end day alone, where it keeps the current week
// before the offset hour.
EventMineCalendar::EventDates EventMineController::GetEventDates(bool isSkipLessDay) const {
    const EventMineConfig config = m_Data->EventMineConfig.value_or(EventMineConfig());
    return EventMineCalendar::GetEventDates(Utils::Timer::TimeMaster::Now(), config, m_Data->timer.has_value(), isSkipLessDay);
}

// Each date moves forward only, and independently of the other. Placing the same week again
// therefore changes nothing, and an earlier result cannot pull back a date already set.
void EventMineController::SetEventTimeSpan(DateTime start, DateTime end) {
    if (start > m_Data->TimeStart()) m_Data->TimeStartEvent.SetData(start);
    if (end > m_Data->TimeEnd()) m_Data->TimeEndEvent.SetData(end);
}

// Writes both dates as given, even earlier ones, which `SetEventTimeSpan` would ignore.
void EventMineController::SetEventTimeForced(DateTime start, DateTime end) {
    m_Data->TimeStartEvent.SetData(start);
    m_Data->TimeEndEvent.SetData(end);
}

// Places the player's first event at the moment of unlocking, whatever the weekday. `DateRecorded`
// makes this happen once per save; later events follow the calendar.
void EventMineController::SetFirstEventTimeSpan() {
    if (m_Data->DateRecorded) return;
    // A second back, so the event is running at the very moment it is placed (the calendar's
    // comparisons are strict) rather than closed as if its start had passed unnoticed.
    const DateTime now = Utils::Timer::TimeMaster::Now() - std::chrono::seconds(1);
    SetEventTimeSpan(now, now + std::chrono::days(5));
    m_Data->CurrentEventIndex = 1;
    m_Data->DateRecorded = true;
}

// Wraps to the first theme: with four themes, 3 is followed by 0.
void EventMineController::IncreaseEventIndex() {
    const int next = m_Data->CurrentEventIndex + 1;
    m_Data->CurrentEventIndex = next >= m_BigConfig->AmountEvent() ? 0 : next;
}

// Null for an index outside the list, so callers test the result. The entry at the index supplies
// just the type, and the config is then looked up by that type.
const EventConfig* EventMineController::GetCurrentEventConfig() const {
    const int index = m_Data->CurrentEventIndex;
    if (index < 0 || index >= m_BigConfig->AmountEvent()) return nullptr;
    return m_BigConfig->GetEventConfigByType(m_BigConfig->EventConfigs()[static_cast<std::size_t>(index)].eventType);
}

// The pointer leads into the theme's config and must not be kept beyond it.
const EventWorkerClothes* EventMineController::GetCurrentEventClothes() const {
    const EventConfig* config = GetCurrentEventConfig();
    return config ? &config->clothes : nullptr;
}

std::string EventMineController::EventCurrencyIcon() const {
    const EventConfig* config = GetCurrentEventConfig();
    return config ? config->iconsEvent.event_currency_icon : std::string();
}

std::string EventMineController::TitleText() const {
    const EventConfig* config = GetCurrentEventConfig();
    return config ? TextLocalizer::Localize(config->namingEvent.titleEvent) : std::string();
}

int EventMineController::RepeatNumber() {
    const EventConfig* config = GetCurrentEventConfig();
    return config ? m_Data->GetRepeats(config->eventType).Value : 0;
}

// Either way is enough: the required number of open shafts in the target location, or a prestige
// level above 0 there even when the shafts are too few. A service that is not available counts as
// a no.
bool EventMineController::IsUnlocked() const {
    const auto* mines = m_Mines.Get();
    if (mines && mines->GetCountOpenShaftInMine(m_TargetLocation) >= m_MinShaftForEnable) return true;
    const auto* prestige = m_Prestige.Get();
    return prestige && prestige->FindPrestigeLevel(m_TargetLocation).value_or(0) > 0;
}

// ---- flow ----

void EventMineController::AfterLocationChanged(const LocationKey& key) {
    if (key.island != Island::EventLocation) return;
    GUIController* gui = GUIController::Instance();
    if (CurrencyIndicators* row = gui && gui->GetGameUI() ? gui->GetGameUI()->Indicators() : nullptr) row->SetEventStack();
}

// Runs for each added mine until the event unlocks. `GlobalValidation` then drops the subscription
// from inside this very callback.
void EventMineController::MineAdded() {
    if (!m_Working) return;
    if (IsUnlocked()) SetFirstEventTimeSpan();
    GlobalValidation();
}

// The order matters. A reset left over from the last session comes first, then `EndValidation` may
// switch theme and dates, so the start, preview and countdown steps after it work with the new
// event. `LocationCheck` comes late because it builds the countdown from the final dates, and the
// HUD is drawn last.
void EventMineController::GlobalValidation() {
    if (!m_Working || !IsUnlocked()) return;
    m_MineAdded = {};
    // The rewards were paid but the game closed before the event location was reset.
    if (m_Data->NeedResetLocation) ResetEventLocation();
    IconUpdate();
    EndValidation();
    StartValidation();
    PreviewCheck();
    AnnouncementCheck();
    LocationCheck();
    HudRefresh();
}

// The third argument asks for the badge while the event runs and the player has not joined. On the
// event island itself no icon is shown.
void EventMineController::IconUpdate() {
    const LocationsController* locations = LocationsController::Instance();
    const bool onEventIsland = locations && locations->CurrentIsland() == Island::EventLocation;
    if (!IsEventStartingIn(m_EventToStartDays * DayInSeconds) || onEventIsland || !IsUnlocked()) return;
    const EventConfig* config = GetCurrentEventConfig();
    if (SpecialNotifyManager* notifys = Notifys())
        notifys->ShowNotify(m_NotifyType, config ? config->iconsEvent.Notify : std::string(), IsEventCurrentlyActive() && !m_Data->TakePartEvent,
                            m_Data->Timer());
}

// Handles three states. A joined event that stopped running without its end being shown goes
// through the full `CloseEvent`. One already shown as closed only gets new dates. One that ended
// without the player is skipped by `ChangeEvent`, with no end signal, analytics or save.
void EventMineController::EndValidation() {
    const bool running = IsEventCurrentlyActive();
    if (!running && m_Data->TakePartEvent && !m_Data->ShowClosed) {
        CloseEvent();
        return;
    }
    const bool ended = DeviceNow() > m_Data->TimeEnd();
    if (ended && m_Data->ShowClosed) {
        try {
            // Stores a countdown, so `GetEventDates` sees one on the next line.
            StartTimer();
            const auto dates = GetEventDates(true);
            SetEventTimeSpan(dates.start, dates.end);
        } catch (const std::exception& error) {
            HideNotify();
            DebugExtension::LogError(*this, error.what());
        }
        return;
    }
    if (!running && !m_Data->TakePartEvent && ended) ChangeEvent();
}

void EventMineController::StartValidation() {
    if (!IsEventCurrentlyActive()) return;
    OpenEventIsland();
}

// Covers the last day before the start, while `AnnouncementCheck` needs a running event, so at one
// moment at most one of the two applies.
void EventMineController::PreviewCheck() {
    if (m_Data->ShowAnnounce) return;
    if (!IsEventCurrentlyActive() && IsEventStartingIn(DayInSeconds)) ShowPreviewWindow();
}

void EventMineController::AnnouncementCheck() {
    if (!m_Data->TakePartEvent && IsEventCurrentlyActive()) ShowPreviewWindow();
}

// Decides the event's state from the clock. It is called when the countdown ends, when the map
// reports its time completed and at the end of the validation. Before the start it counts down to
// the start, during the event to the end.
void EventMineController::LocationCheck() {
    if (!m_Working) return;
    const bool running = IsEventCurrentlyActive();
    double left = 0;
    if (running) {
        left = GetSecondsFromNowTo(m_Data->TimeEnd());
    } else {
        const EventConfig* config = GetCurrentEventConfig();
        ShowNotify(config ? config->iconsEvent.event_icon : std::string());
        left = GetSecondsFromNowTo(m_Data->TimeStart());
        AnnouncementCheck();
    }
    m_Data->timer = RefTimer(static_cast<float>(left));
    // At the very moment of the start the event is not running yet (strict comparisons), but
    // it has not ended either: it is counted as not yet started.
    if (running || DeviceNow() <= m_Data->TimeStart()) {
        OpenEventIsland();
        HudRefresh();
        StartTimer();
    } else {
        // `CloseEvent` has already moved the dates and started the next countdown. The stored
        // timer is dropped afterwards, but the tween goes on and brings the next check.
        CloseEvent();
        m_Data->timer.reset();
        m_Data->PasedEvent = true;
    }
    MapRefresh();
}

// Counts down to the end of a running event, otherwise to the start. The old tween is killed
// first, so two countdowns never call `LocationCheck` side by side.
void EventMineController::StartTimer() {
    const bool running = IsEventCurrentlyActive();
    m_Data->PasedEvent = DeviceNow() > m_Data->TimeEnd();
    m_Data->timer = RefTimer(static_cast<float>(GetSecondsFromNowTo(running ? m_Data->TimeEnd() : m_Data->TimeStart())));
    if (m_TimeTween) m_TimeTween->Kill();
    m_TimeTween = nullptr;
    // A target already passed gives 0 here, and the tween below then lasts 0.01 seconds.
    const float left = std::max(0.0f, m_Data->timer->TimeLeft());
    engine::Ref<EventMineController> self(this);
    // A countdown that ends at once waits a frame, so a location check never calls itself.
    m_TimeTween = tween::Tween::Float(left, 0, std::max(left, 0.01f), nullptr)->SetEase(tween::Ease::Linear)->SetTarget(this)->OnComplete([self] {
        if (!self) return;
        // Cleared before the check, because the check may store a new tween here; clearing
        // afterwards would lose it.
        self->m_TimeTween = nullptr;
        self->LocationCheck();
    });
    MapRefresh();
}

void EventMineController::HudRefresh() {
    if (auto* hud = m_Hud.Get()) hud->SetElement(m_Data->Timer(), TitleText(), IsEventCurrentlyActive());
}

// Without a theme the map falls back to its default look, since each field below needs the config.
void EventMineController::MapRefresh() {
    auto* map = m_Map.Get();
    if (!map) return;
    const EventConfig* config = GetCurrentEventConfig();
    if (!config) {
        map->SetDefault();
        return;
    }
    MapEventLocationArgs args;
    args.timer = m_Data->Timer();
    args.isActive = IsEventCurrentlyActive();
    args.islandSprite = config->islandSprite.Island;
    args.iconSprite = config->islandSprite.IconIsland;
    args.currencySprite = config->iconsEvent.event_currency_icon;
    args.label = TitleText();
    args.coldSeason = IsColdSeason(config);
    args.unlocked = IsUnlocked();
    map->SetEventLocation(args);
}

// Several checks can call this in one pass, so the download is started only when the assets are
// not there yet.
void EventMineController::OpenEventIsland() {
    LocationsController* locations = LocationsController::Instance();
    if (!locations) return;
    locations->OpenEventLocation();
    // The island's scenery is fetched while the event is announced or running, so going
    // there does not wait on the download window.
    if (auto bridge = locations->ConfigureViewAssetsBridge(); bridge && !bridge->HasAssetsForLocation(m_EventLocation))
        bridge->Load(m_EventLocation, nullptr, nullptr);
}

// Both windows lead here, and the first line keeps a second tap from resetting the island's
// currency again. Clearing `ShowClosed` while setting `TakePartEvent` is what later lets
// `EndValidation` recognise this event as one to close. The join time feeds `SuperTaskTimeCheck`.
void EventMineController::TakePart() {
    if (m_Data->TakePartEvent) return;
    if (auto* soft = SoftCurrencyController::Instance()) soft->ResetEventIslandCurrency(Utility::Datas::BigIntegerWrapper(m_EventIslandCurrency));
    OpenEventIsland();
    m_Data->ShowClosed = false;
    m_Data->TakePartEvent = true;
    m_Data->TimeTakePartEvent.SetData(DeviceNow());
    SendAnalytics("event_start ");
    // The badge asked the player to join.
    HideNotify();
    // Puts the icon back without the badge, as `TakePartEvent` is now true.
    IconUpdate();
}

// The end signal and the analytics come before `ChangeEvent`, because the analytics read the theme
// index and must report the event that ended, not the next one. Saving last stores the new theme
// and dates.
void EventMineController::CloseEvent() {
    if (WindowController* windows = WindowController::Instance()) windows->CloseAll();
    OnEndEvent.Invoke();
    SendAnalytics("event_finish ");
    ChangeEvent();
    SaveAll();
}

// With the default schedule, an event closing on Monday at 12:00 gets the following Wednesday
// 12:00 as its next start: hour 12 is not before 12, so the calendar goes two days forward.
void EventMineController::ChangeEvent() {
    IncreaseEventIndex();
    m_Data->CountEvent += 1;
    // The next event's dates before its countdown, so the countdown runs to them.
    const auto dates = GetEventDates(true);
    SetEventTimeSpan(dates.start, dates.end);
    StartTimer();
    HideNotify();
}

// Marks the event as closed but leaves the reset pending. `ResetEventLocation` clears the mark, so
// a session that stops in between is completed by the next `GlobalValidation`.
void EventMineController::OnRewardsPaid() {
    m_Data->ShowClosed = true;
    m_Data->TakePartEvent = false;
    m_Data->NeedResetLocation = true;
}

void EventMineController::EndListener() {
    m_Data->ShowClosed = true;
    m_Data->TakePartEvent = false;
    ResetEventLocation();
    SaveAll();
}

// Clears the island's progress and currency and moves a player who is still there to the target
// location. The mark is cleared last, after the work it stands for.
void EventMineController::ResetEventLocation() {
    if (auto* prestige = PrestigeController::Instance()) prestige->ResetEvent(m_EventLocation);
    if (auto* soft = SoftCurrencyController::Instance()) soft->ResetEventIslandCurrency(Utility::Datas::BigIntegerWrapper(m_EventIslandCurrency));
    if (auto* locations = LocationsController::Instance(); locations && locations->CurrentKey() == m_EventLocation) locations->SetLocation(m_TargetLocation);
    m_Data->NeedResetLocation = false;
}

// The manager reports clicks on notifies of other types too, which are ignored here.
void EventMineController::NotificationClick(const std::string& type) {
    if (type == m_NotifyType) ShowPreviewWindow();
}

// Unlike `IconUpdate`, it asks for the badge whenever the player has not joined, even before the
// start.
void EventMineController::ShowNotify(const std::string& icon) {
    if (SpecialNotifyManager* notifys = Notifys()) notifys->ShowNotify(m_NotifyType, icon, !m_Data->TakePartEvent, m_Data->Timer());
}

void EventMineController::HideNotify() {
    if (SpecialNotifyManager* notifys = Notifys()) notifys->HideNotify(m_NotifyType);
}

// Shows nothing when the bundle check fails. When the event is locked, not running or has no theme
// or window, the preview takes its place.
void EventMineController::ShowOpenWindow(bool needShowButtons) {
    if (auto* locations = LocationsController::Instance(); locations && !locations->CheckDownloadBundle(m_EventLocation)) return;
    const EventConfig* config = GetCurrentEventConfig();
    auto* window = m_OpenWindow.Get();
    if (!IsUnlocked() || !IsEventCurrentlyActive() || !config || !window) {
        ShowPreviewWindow();
        return;
    }
    OpenEventWindowArgs args;
    args.timeEndEvent = m_Data->TimeEnd();
    args.look = WindowLook(*config);
    args.backBottonPartSprite = config->iconsEvent.BackBottonOpenWindow;
    args.bottonPartSprite = config->iconsEvent.BottonIconOpenWindow;
    args.needShowButtons = needShowButtons;
    window->SetWindow(args);
    window->ShowWindow();
}

// Shared by both windows. The title comes from the current theme, not from `config`, so callers
// pass the current theme's config.
EventWindowLook EventMineController::WindowLook(const EventConfig& config) const {
    EventWindowLook look;
    look.icon = config.iconsEvent.event_icon;
    look.title = TitleText();
    look.welcome = TextLocalizer::Localize("EventMine_Welcome");
    look.description = TextLocalizer::Localize("EventMine_Description");
    look.textColor = config.namingEvent.ColorText;
    look.backColor = config.iconsEvent.ColorBack;
    look.coldSeason = IsColdSeason(&config);
    return look;
}

// `ShowOpenWindow` falls back to this window, so a failure here is logged instead of leading to
// another one.
void EventMineController::ShowPreviewWindow() {
    auto* window = m_PreviewWindow.Get();
    const EventConfig* config = GetCurrentEventConfig();
    if (!window || !config) {
        DebugExtension::LogError(*this, "no preview window or no theme: the event cannot be shown");
        return;
    }
    PreviewWindowArgs args;
    args.timeStartEvent = m_Data->TimeStart();
    args.timeEndEvent = m_Data->TimeEnd();
    args.isActive = IsEventCurrentlyActive();
    args.look = WindowLook(*config);
    args.softMountineImage = config->iconsEvent.MounttainSoft;
    args.backPreview = config->iconsEvent.BackWindowPreview;
    window->SetWindow(args);
    window->SetActiveBlockerWindow(IsUnlocked());
    window->ShowWindow();
}

void EventMineController::SendAnalytics(const char* name) {
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    analytics->LogEvent(name, {{"skin_id", m_Data->CurrentEventIndex}, {"skin_repeat_number", RepeatNumber()}}, services::AnalyticType::ProductAnalytics);
}

void EventMineController::SaveAll() {
    if (auto* data = m_DataController.Get()) data->SaveAll();
}

// For a start on Wednesday 12:00 the pushes fall on Tuesday 12:00, Wednesday 12:00 and, if the
// player has not joined, half a day after the start. Times already past are not filtered out. An
// ended event gives an empty list, not an empty optional.
std::optional<std::vector<PushInfo>> EventMineController::GetPushes() {
    std::vector<PushInfo> pushes;
    if (DeviceNow() >= m_Data->TimeEnd()) return pushes;
    try {
        // The theme's name loses its " mine" ending before it goes into the texts.
        const std::string name = Replace(TextLocalizer::Localize(m_NamePrefix + std::to_string(m_Data->CurrentEventIndex)), " mine", "");
        const DateTime start = m_Data->TimeStart();
        pushes.push_back({start - SecondsToSpan(DayInSeconds), TextLocalizer::Localize("push_mine_event_announce_title"),
                          Format(TextLocalizer::Localize("push_mine_event_announce_description"), name)});
        pushes.push_back({start, TextLocalizer::Localize("push_mine_event_start_title"),
                          Format(TextLocalizer::Localize("push_mine_event_start_description"), name)});
        if (!m_Data->TakePartEvent)
            pushes.push_back({start + SecondsToSpan(HalfDayInSeconds), Format(TextLocalizer::Localize("push_mine_event_end_title"), name),
                              TextLocalizer::Localize("push_mine_event_end_description")});
    } catch (const std::exception& error) {
        DebugExtension::LogError(*this, error.what());
        // Passed on after logging, so the caller has to deal with it.
        throw;
    }
    return pushes;
}

// ---- developer panel ----

void EventMineController::EnableNextEvent() {
    // Stops at the last theme, unlike `IncreaseEventIndex`. Just the index changes; the dates
    // follow in `RunSelectedEvent`.
    if (m_Data->CurrentEventIndex + 1 < m_BigConfig->AmountEvent()) ++m_Data->CurrentEventIndex;
}

void EventMineController::EnablePreviousEvent() {
    if (m_Data->CurrentEventIndex - 1 >= 0) --m_Data->CurrentEventIndex;
}

// Forced dates are needed, as the stored ones may be later. The end is midnight seven days from
// today, so a run started on Wednesday at 15:00 lasts six days and nine hours.
void EventMineController::RunSelectedEvent() {
    const DateTime now = DeviceNow();
    // Started a second ago: an event starting this very instant does not run yet, and its
    // preview would count down to a start that has passed.
    SetEventTimeForced(now - std::chrono::seconds(1), DateOnly(now) + std::chrono::days(7));
    StartTimer();
    ShowPreviewWindow();
    HudRefresh();
}
