/*
 * Keeps one countdown per location and turns a running one into an income multiplier. A video
 * watched in the window extends the active location's entry, then the window, the listeners, the
 * HUD button and the confirmation learn of it in that order. Durations and multiplier are worked
 * out from the config and the research on each read, so new research also affects a boost that is
 * already running. PreInit has to run before Initing, because it empties the subscription list
 * that Initing adds to. Where a record is needed before a save was loaded, Load(nullptr) makes the
 * default one.
 */
#include "ads/AdsBonus/AdsBonusController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "data/Localization/Localization.h"
#include "production/Locations.h"
#include "production/Views/ViewAssets.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;

// ---------------------------------------------------------------- derived values

const AdsBonusConfig& AdsBonusController::Config() const {
    // The config set in the scene wins. Otherwise the asset is loaded on first use and kept; after
    // a failed load the built-in values are kept in its place, so the error is logged once and not
    // on every read.
    if (config) return *config;
    if (!m_LoadedConfig) {
        m_LoadedConfig = ViewAssets::Load<AdsBonusConfig>(AdsBonusConfig::DefaultPath);
        if (!m_LoadedConfig) {
            DebugExtension::LogError(*this, "no ad bonus config: the built-in values are used");
            m_LoadedConfig = std::make_shared<AdsBonusConfig>();
        }
    }
    return *m_LoadedConfig;
}

// With 3600 seconds per video and a research factor of 1.5, one video adds 5400 seconds.
float AdsBonusController::AdsBonusTime() const {
    const auto* lab = Lab();
    return Config().time_per_ads * (lab ? lab->GetAdBoostTimeBonus() : 1.0f);
}

float AdsBonusController::CurrentMultMaxTime() const {
    const auto* lab = Lab();
    return lab ? lab->GetMaxTimeAdBoostBonus() : 1.0f;
}

float AdsBonusController::MaxTime() const { return Config().max_location_time * CurrentMultMaxTime(); }

// The multiplier is not stored in the entry, which holds only time; a factor of 1.5 on a base of 2
// gives 3 for every active location.
float AdsBonusController::AdsBonusMul() const {
    const auto* lab = Lab();
    return Config().base_bonus * (lab ? lab->GetAdBoostIncomeBonus() : 1.0f);
}

// ---------------------------------------------------------------- reads

const AdsBonusData* AdsBonusController::Entry(const LocationKey& key) const { return m_Data ? m_Data->GetLocationData(key) : nullptr; }

// 1 is the neutral multiplier, so callers can multiply by the result without asking whether a
// boost runs.
float AdsBonusController::GetLocationBonus(const LocationKey& location) const { return IsLocationActive(location) ? AdsBonusMul() : 1.0f; }

float AdsBonusController::GetActiveLocationBonus() const { return m_Data ? GetLocationBonus(m_Data->ActiveLocation()) : 1.0f; }

bool AdsBonusController::IsLocationActive(const LocationKey& location) const {
    const AdsBonusData* entry = Entry(location);
    return entry && entry->Active();
}

float AdsBonusController::GetLocationTimeLeft(const LocationKey& location) const {
    const AdsBonusData* entry = Entry(location);
    return entry ? entry->TimeLeft() : 0.0f;
}

// Averages the multiplier over a stretch of time by the share the boost covered. For 7200 seconds
// of which the boost covers 1800, the share is 0.25, and a multiplier of 2 gives 1 + 0.25 * (2 -
// 1) = 1.25.
double AdsBonusController::GetBonusForTimeRegion(const LocationKey& location, const DateTime& start, float length) const {
    const AdsBonusData* entry = Entry(location);
    if (!entry || !entry->timer) return 1;
    const DateTime end = start + SecondsToSpan(length);
    const DateTime boostStart = entry->timer->StartTime();
    const DateTime boostEnd = entry->timer->EndTime();
    // Past this test the two spans overlap or touch, so the overlap below cannot be negative;
    // spans that only touch give 0 and a result of 1.
    if (boostEnd < start || boostStart > end) return 1;
    const double overlap = SpanToSeconds(std::min(end, boostEnd) - std::max(start, boostStart));
    double fraction = overlap / static_cast<double>(length);
    // A length of 0 divides 0 by 0 and gives NaN, which would spread into the income; it counts as
    // no boost.
    if (!std::isfinite(fraction)) fraction = 0;
    return 1 + fraction * (AdsBonusMul() - 1);
}

// ---------------------------------------------------------------- extending

void AdsBonusController::Extend(AdsBonusData& entry) {
    // Clamped at 0 so that time past the end of an old countdown cannot shorten the new one. With
    // 12600 seconds left, 3600 per video and a cap of 14400, the sum of 16200 is cut to 14400.
    const float left = std::max(entry.TimeLeft(), 0.0f);
    entry.timer = RefTimer(std::min(left + AdsBonusTime(), MaxTime()));
}

void AdsBonusController::SpeedUpAll() {
    if (!m_Data) return;
    // Extends the entries directly, so unlike AddBonus it raises neither the location events nor
    // the global one.
    for (AdsBonusData& entry : m_Data->Datas()) Extend(entry);
    DebugExtension::Log(*this, "every location's boost is extended");
}

void AdsBonusController::AddBonus(const LocationKey& key) {
    AdsBonusData* entry = m_Data ? m_Data->GetLocationData(key) : nullptr;
    if (!entry) {
        DebugExtension::LogError(*this, "no boost entry for " + key.ToString());
        return;
    }
    Extend(*entry);
    m_OnLocatalAds.Invoke(key);
    m_OnAnyLocatalAds.Invoke();
}

void AdsBonusController::AddBonus() {
    if (!m_Data) return;
    // The keys are copied first because AddBonus raises events, and a listener that adds a
    // location could invalidate a loop over the entries themselves. Each key is then looked up
    // afresh.
    std::vector<LocationKey> keys;
    for (const AdsBonusData& entry : m_Data->Datas()) keys.push_back(entry.key);
    for (const LocationKey& key : keys) AddBonus(key);
    m_OnGlobalAds.Invoke();
}

void AdsBonusController::AListenAdsWatchedForLocation() {
    AdsBonusData* entry = m_Data ? m_Data->ActiveData() : nullptr;
    if (!entry) {
        DebugExtension::LogError(*this, "AdsBonusController >>> AListenAdsWatchedForLocation Data.ActiveData == null");
        return;
    }
    Extend(*entry);
    if (window) window->SetTimers(entry->TimeLeft(), AdsBonusTime(), AdsBonusMul(), MaxTime());
    // Copied before the events, since a listener may change the record and leave the entry pointer
    // dangling; from here on only the key is used.
    const LocationKey key = entry->key;
    m_OnLocatalAds.Invoke(key);
    m_OnAnyLocatalAds.Invoke();
    ValidateButton();
    const auto* locations = LocationsController::Instance();
    const auto locationConfig = locations ? locations->GetLocationConfig(key) : nullptr;
    // A location without a config is still confirmed, under the text of its key.
    ShowFinalWindow(locationConfig ? locationConfig->Title() : key.ToString());
}

void AdsBonusController::ShowFinalWindow(const std::string& locationName) const {
    if (auto* final = m_FinalWindow.Get()) final->ShowForLocation(locationName);
}

// ---------------------------------------------------------------- the HUD button and window

void AdsBonusController::ListenButtonClick() {
    // Clicks are subscribed in PreInit, before Initing looks the window up, so it may still be
    // unset here.
    if (!window) window = m_Window.Get();
    if (!window) {
        DebugExtension::LogError(*this, "no ad bonus window");
        return;
    }
    if (window->IsWindowOpen()) {
        window->CloseWindow();
        return;
    }
    // Has to come before ShowWindow, or it could close the window just opened.
    if (auto* windows = WindowController::Instance()) windows->CloseAll();
    const AdsBonusData* entry = m_Data ? m_Data->ActiveData() : nullptr;
    window->SetTimers(entry ? entry->TimeLeft() : 0.0f, AdsBonusTime(), AdsBonusMul(), MaxTime());
    window->ShowWindow();
}

void AdsBonusController::ValidateButton() {
    const AdsBonusData* entry = m_Data ? m_Data->ActiveData() : nullptr;
    if (!entry) {
        DebugExtension::LogError(*this, "AdsBonusController >>> ValidateButton Data.ActiveData == null");
        return;
    }
    // Null stands for a location that has had no video yet. A countdown that ran out is still
    // passed on.
    const RefTimer* timer = entry->timer ? &*entry->timer : nullptr;
    if (button) button->SetPercent(timer, MaxTime());
}

// ---------------------------------------------------------------- locations and pushes

void AdsBonusController::AddLocationEntry(const LocationKey& key) {
    if (!m_Data) Load(nullptr);
    // An existing entry is left alone, so buying or entering a location again does not reset its
    // countdown.
    if (!m_Data->HasLocation(key)) m_Data->AddLocation(AdsBonusData(key));
}

void AdsBonusController::ListenBuyLocation(const LocationKey& key) { AddLocationEntry(key); }

void AdsBonusController::LocationChanged(const LocationKey& key) {
    if (!m_Data) Load(nullptr);
    (void)key;
    // Searches by island alone: an entry for any location of the event island is enough, and the
    // default one is added only when there is none.
    const bool hasEvent = std::any_of(m_Data->Datas().begin(), m_Data->Datas().end(),
                                      [](const AdsBonusData& entry) { return entry.key.island == Island::EventLocation; });
    if (!hasEvent) m_Data->AddLocation(AdsBonusData(LocationKey{Island::EventLocation, Location::Location1}));
}

void AdsBonusController::AfterLocationChanged(const LocationKey& key) {
    if (!m_Data) Load(nullptr);
    // A location reached without a purchase (a save from before the boost) gets its entry here.
    AddLocationEntry(key);
    // Comes after the entry was ensured and before ValidateButton, which reads the active entry
    // and logs an error when there is none.
    m_Data->SetActiveLocation(key);
    ValidateButton();
}

std::optional<std::vector<PushInfo>> AdsBonusController::GetPushes() {
    if (!m_Data) return std::nullopt;
    if (auto* notifications = m_Notifications.Get(); notifications && !notifications->NeedSendNotification())
        return std::nullopt;
    // The largest float marks "no boost running". With 600 and 3000 seconds left in two locations,
    // one push is planned, 600 seconds from now.
    float soonest = std::numeric_limits<float>::max();
    for (const AdsBonusData& entry : m_Data->Datas())
        if (entry.Active()) soonest = std::min(soonest, entry.TimeLeft());
    if (soonest == std::numeric_limits<float>::max()) return std::nullopt;
    return std::vector<PushInfo>{{DeviceClock::Now() + SecondsToSpan(soonest), Utility::Localization::Localize(m_PushTitle),
                                  Utility::Localization::Localize(m_PushDescription)}};
}

// ---------------------------------------------------------------- start-up and saves

std::unique_ptr<::Data> AdsBonusController::GetSave() {
    if (!m_Data) Load(nullptr);
    // The caller owns a copy, so later changes to the countdowns do not reach a save already
    // handed out.
    return m_Data->Clone();
}

// Takes over a record of the right type. Null gives the defaults silently; a record of another
// type is logged, destroyed on return and replaced by the defaults.
void AdsBonusController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<GlobalData<AdsBonusData>*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership moves from the base pointer to m_Data; without the release both would delete
        // the same record.
        data.release();
        m_Data.reset(record);
        return;
    }
    m_Data = std::make_unique<GlobalData<AdsBonusData>>();
    m_Data->AddLocation(AdsBonusData(LocationKey{Island::Island1, Location::Location1}));
}

OperationStatus AdsBonusController::PreInit() {
    Preload();
    // Keeps a repeated PreInit from handling each click twice.
    m_Subscriptions.clear();
    if (button) m_Subscriptions.push_back(button->OnClick().Subscribe([this] { ListenButtonClick(); }));
    if (buttonOnBooster) m_Subscriptions.push_back(buttonOnBooster->OnClick().Subscribe([this] { ListenButtonClick(); }));
    return MasterFSM::kDone;
}

OperationStatus AdsBonusController::Initing() {
    if (!m_Data) Load(nullptr);
    if (!window) window = m_Window.Get();
    if (auto* locations = LocationsController::Instance())
        m_Subscriptions.push_back(locations->OnLocationBuy().Subscribe([this](LocationKey key) { ListenBuyLocation(key); }));
    if (window) m_Subscriptions.push_back(window->OnAdsWatched().Subscribe([this] { AListenAdsWatchedForLocation(); }));
    // Both location steps are run for the location already current, so the active entry and the
    // HUD button are set without waiting for a change.
    const LocationKey current = Locations::Current();
    LocationChanged(current);
    AfterLocationChanged(current);
    return MasterFSM::kDone;
}

// The handlers capture this and must not outlive the controller.
void AdsBonusController::OnDestroy() { m_Subscriptions.clear(); }
