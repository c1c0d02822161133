/*
 * Handles the continent's purchase, the stay in one tracked mine and the mines window, working on
 * one saved record through the callbacks in m_Services. SetLocation begins a stay and the
 * CompleteLocation overloads end it through HandBack. The stay's seconds are banked in m_TimeAll
 * by CalculationTime and taken out by GetTimeSpentLocation, while m_SaveTime marks a paused clock.
 * Initing must fill the services before it builds the window configurator, which receives some of
 * the same callbacks.
 */
#include "continents/ContinentController.h"

#include <cmath>

#include "continents/ContinentRewardsConfigParser.h"
#include "continents/ContinentTasksController.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"
#include "platform/services/IAnalyticEvents.h"
#include "ui/Hud/IDeveloperTestMode.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Rewards/RewardModel.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"

ContinentController::ContinentController() : m_Data(std::make_unique<ContinentData>()) {}
ContinentController::~ContinentController() = default;

void ContinentController::Init(const Services& services) { m_Services = services; }

// Takes over the record only if it has the expected type. Null gives a default record silently,
// another type gives one after an error is logged.
void ContinentController::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<ContinentData*>(data.get());
    if (data && !record) engine::Debug::LogError(std::string("ContinentController >>> unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<ContinentData>();
    }
    // If the record has a tracked mine and no clock is running yet, the stay is timed from the
    // moment of loading.
    SetStartTime(m_Data->m_CurrentLocation);
    // A record from before the open flag existed: a tracked mine or any start means it is open.
    if (!m_Data->m_IsOpen && (m_Data->m_CurrentLocation || !m_Data->m_CountStartLocation.empty())) m_Data->m_IsOpen = true;
}

// A click on a locked continent only pays and unlocks it; the window opens on a later click, once
// m_IsOpen is set.
void ContinentController::ClickMapContinentOpen() {
    if (m_Data->m_IsOpen) {
        OpenContinentWindow();
        return;
    }
    if (!m_Services.tryBuySoft) {
        engine::Debug::LogError("ContinentController >> no soft currency, the continent stays locked");
        return;
    }
    // The price is rounded down to whole units, so 100000.9 is charged as 100000. A refused
    // payment leaves the continent locked and raises no event.
    if (!m_Services.tryBuySoft(Utility::Datas::BigIntegerWrapper(std::floor(m_PriceToOpen)), m_PriceOpenType)) return;
    m_Data->m_IsOpen = true;
    OnBuyContinent.Invoke();
}

void ContinentController::OpenContinentWindow() {
    UpdateMinesWindow();
    if (m_Services.openContinentWindow) m_Services.openContinentWindow();
}

void ContinentController::UpdateMinesWindow() {
    if (!m_SettingsConfigurator) return;
    // The settings are stored even when no window callback is set, so MinesWindowSettings still
    // returns the latest build.
    m_ContinentMinesWindowSettings = m_SettingsConfigurator->Configure();
    if (m_UpdateWindow) m_UpdateWindow(m_ContinentMinesWindowSettings, m_IsOpenCheats);
}

// Starts or resumes the clock of a stay. Without a key nothing changes, so a paused clock stays
// paused until a mine is tracked.
void ContinentController::SetStartTime(std::optional<LocationKey> key) {
    if (!key) return;
    const DateTime now = Utils::Timer::TimeMaster::Now();
    // After a pause the earlier seconds are already in m_TimeAll, so counting restarts from now
    // and the time away is left out.
    if (m_SaveTime) {
        m_TimeStartLocation = now;
        m_HasStartTime = true;
        m_SaveTime = false;
        return;
    }
    // A running clock for the same mine keeps its start; another mine, no tracked mine or no clock
    // yet starts at now.
    if (!m_Data->m_CurrentLocation || *m_Data->m_CurrentLocation != *key || !m_HasStartTime) {
        m_TimeStartLocation = now;
        m_HasStartTime = true;
    }
}

void ContinentController::SetLocation(const LocationKey& key) {
    // Must run before m_CurrentLocation changes: with the new key already stored, a switch between
    // mines would look like the same mine and keep the old start time.
    SetStartTime(key);
    m_Data->m_TimeAll = 0;
    // A task booster lasts a number of stays: each stay that ends, by switching to a mine or by
    // entering the tracked one again, spends one use of the tracked mine's boosters.
    if (m_Data->m_CurrentLocation && m_Services.boosters) m_Services.boosters->CompleteLocation(*m_Data->m_CurrentLocation);
    m_Data->m_CurrentLocation = key;
}

// The boosters need the key, so it is cleared last. With no tracked mine this does nothing, so a
// second hand-back spends no further booster use.
void ContinentController::HandBack() {
    if (m_Data->m_CurrentLocation && m_Services.boosters) m_Services.boosters->CompleteLocation(*m_Data->m_CurrentLocation);
    m_Data->m_CurrentLocation.reset();
}

void ContinentController::CompleteLocation() {
    HandBack();
    // The island is read before setLocation sends the player away, so the reset to 10 applies to
    // the island being left.
    if (m_Services.resetIslandCurrency && m_Services.currentIsland) m_Services.resetIslandCurrency(m_Services.currentIsland(), m_CurrencyAfterHandBack);
    if (m_Services.setLocation) m_Services.setLocation(m_DefaultLocation);
    if (m_Services.closeAllWindows) m_Services.closeAllWindows();
}

// Unlike the overload without arguments, this one does not reset the island currency. The callback
// runs after the move to the default location and before the windows close.
void ContinentController::CompleteLocation(std::function<void()> callback) {
    HandBack();
    if (m_Services.setLocation) m_Services.setLocation(m_DefaultLocation);
    if (callback) callback();
    if (m_Services.closeAllWindows) m_Services.closeAllWindows();
}

// Skips the question when the tracked mine's tasks are done or no confirmation window is set. With
// no tracked mine or no task check, the work counts as unfinished.
void ContinentController::CompleteLocationWithConfirm(std::function<void()> callback) {
    const bool done = m_Data->m_CurrentLocation && m_Services.locationTasksCompleted && m_Services.locationTasksCompleted(*m_Data->m_CurrentLocation);
    if (done || !m_Services.showMineConfirmation) {
        CompleteLocation(std::move(callback));
        return;
    }
    // The action runs only when the player agrees, so it keeps its own callback and uses this
    // controller later. Until then the mine stays tracked.
    m_Services.showMineConfirmation([this, callback = std::move(callback)] { CompleteLocation(callback); });
}

void ContinentController::AddCountStartLocation(std::optional<LocationKey> key) {
    if (!key) return;
    for (auto& entry : m_Data->m_CountStartLocation)
        if (entry.GetLocationKey() == *key) {
            entry.SetCount(entry.Count() + 1);
            return;
        }
    // Only the first start adds an entry and raises the event: three starts of one mine leave one
    // entry with count 3. GetCountOpenLocation relies on there being one entry per mine.
    m_Data->m_CountStartLocation.emplace_back(*key, 1);
    OnBuyMineContinent.Invoke();
}

int ContinentController::GetCountStartLocation(const LocationKey& key) const {
    for (const auto& entry : m_Data->m_CountStartLocation)
        if (entry.GetLocationKey() == key) return entry.Count();
    return 0;
}

// Banks the running stretch and pauses the clock. For a stay begun at 10:00, losing focus at 10:05
// adds 300 seconds; focus returns at 10:20, and a call at 10:22 adds 120, which makes 420.
void ContinentController::CalculationTime() {
    if (!m_Data) {
        engine::Debug::LogError("ContinentController >>> data is null");
        return;
    }
    if (m_HasStartTime && !m_SaveTime) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Utils::Timer::TimeMaster::Now() - m_TimeStartLocation).count();
        // If the clock moved backwards the difference is negative, and the stretch is dropped
        // instead of shortening the total.
        if (seconds > 0) m_Data->m_TimeAll += static_cast<int>(seconds);
    }
    // Marks the stretch as banked, so another call, such as OnDestroy after focus was lost, does
    // not count it twice.
    m_SaveTime = true;
}

// Reading empties the total: 420 seconds give 7 minutes and an immediate second call gives 0. A
// stretch still running is not included, so CalculationTime has to come first.
float ContinentController::GetTimeSpentLocation() {
    const float minutes = static_cast<float>(m_Data->m_TimeAll) / static_cast<float>(m_SecondsInMinute);
    m_Data->m_TimeAll = 0;
    return minutes;
}

void ContinentController::OnFocus(bool hasFocus) {
    if (!hasFocus && !m_SaveTime) CalculationTime();
    else if (hasFocus && m_SaveTime) SetStartTime(m_Data->m_CurrentLocation);
}

void ContinentController::OnDestroy() {
    CalculationTime();
    // The recorder holds a raw pointer to the consumer, so it must be told to drop it before
    // m_MapConsumer is destroyed.
    if (m_MapConsumer)
        if (auto* recorder = m_MapConsumersRecorder.Get()) recorder->DeleteConsumer(m_MapConsumer.get());
}

MasterFSM::OperationStatus ContinentController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ContinentController::Initing() {
    Services services;
    services.boosters = m_ContinentTaskBoostersHandler.Get();
    services.tryBuySoft = [](const Utility::Datas::BigIntegerWrapper& price, Island island) {
        auto* soft = SoftCurrencyController::Instance();
        return soft && soft->TryBuyByIsland(price, island, false);
    };
    services.resetIslandCurrency = [](Island island, int value) {
        if (auto* soft = SoftCurrencyController::Instance()) soft->ResetIslandCurrency(island, value);
    };
    services.currentIsland = [] {
        auto* locations = LocationsController::Instance();
        return locations ? locations->CurrentIsland() : Island::Island1;
    };
    services.setLocation = [](const LocationKey& key) {
        if (auto* locations = LocationsController::Instance()) locations->SetLocation(key);
        else engine::Debug::LogError("ContinentController >> no locations controller, the player stays");
    };
    // Without a tasks controller a mine counts as unfinished, which makes
    // CompleteLocationWithConfirm ask the player.
    services.locationTasksCompleted = [](const LocationKey& key) {
        auto* tasks = ContinentTasksController::Instance();
        return tasks && tasks->LocationTasksIsCompleted(key);
    };
    // Init replaces m_Services as a whole, so the window callbacks given through SetViewActions
    // are carried over first.
    if (m_Services.closeAllWindows) services.closeAllWindows = m_Services.closeAllWindows;
    if (m_Services.showMineConfirmation) services.showMineConfirmation = m_Services.showMineConfirmation;
    if (m_Services.openContinentWindow) services.openContinentWindow = m_Services.openContinentWindow;
    Init(services);
    ContinentSliderController::Services slider;
    if (auto* provider = m_ConfigsProvider.Get()) {
        auto result = provider->TryGetConfig<ContinentRewardsConfigs>();
        if (result.Success) slider.ladder = result.Value;
    }
    slider.gems = ContinentCurrencyController::Instance();
    slider.data = ContinentSliderDataController::Instance();
    slider.collectors = m_RewardCollectorsContainer.Get();
    slider.configureReward = RewardModel::Configure;
    slider.configureView = RewardModel::View;
    slider.showRewardWindow = m_ShowRewardWindow;
    m_ContinentSliderController.Init(slider);
    // The button callbacks are read when the map calls the consumer, so SetMapButton may also be
    // called after this.
    m_MapConsumer = std::make_unique<MapConsumer>([this] {
        if (m_ShowMapButton) m_ShowMapButton();
    },
                                                  [this] {
                                                      if (m_CloseMapButton) m_CloseMapButton();
                                                  });
    if (auto* recorder = m_MapConsumersRecorder.Get()) recorder->AddConsumer(m_MapConsumer.get());
    // A configurator supplied earlier through SetSettingsConfigurator is kept. The default one
    // copies callbacks out of m_Services, so Init has to come before it.
    if (!m_SettingsConfigurator) m_SettingsConfigurator = std::make_unique<ContinentMinesWindowSettingsConfigurator>(SceneConfiguratorServices());
    // Test mode switched on in an earlier run (or the start scene) opens the debug buttons here.
    if (auto* testMode = m_TestMode.Get(); testMode && testMode->EnableDebug()) OpenContinentCheats();
    return MasterFSM::kDone;
}

ContinentMinesWindowSettingsConfigurator::Services ContinentController::SceneConfiguratorServices() {
    ContinentMinesWindowSettingsConfigurator::Services services;
    auto* tasks = ContinentTasksController::Instance();
    services.tasksController = tasks;
    // The empty owner makes this shared_ptr a plain view: it neither deletes the config nor keeps
    // it alive, so the config must outlive the configurator.
    if (tasks && tasks->Config()) services.tasks = std::shared_ptr<const AllMinesTasksConfig>(std::shared_ptr<const AllMinesTasksConfig>(), tasks->Config());
    services.map = this;
    services.slider = &m_ContinentSliderController;
    services.isLocationOpen = [](const LocationKey& key) {
        auto* locations = LocationsController::Instance();
        return locations && locations->IsLocationOpen(key);
    };
    // The locations service checks a location's content itself when it is bought or entered.
    services.buyLocation = [](const Utility::Datas::BigIntegerWrapper& price, const LocationKey& key, Island island, std::function<void()> done,
                              bool isFree) {
        if (auto* locations = LocationsController::Instance()) locations->BuyLocation(price, key, island, done, isFree);
    };
    services.currentKey = [] {
        auto* locations = LocationsController::Instance();
        return locations ? locations->CurrentKey() : LocationKey();
    };
    services.setLocation = m_Services.setLocation;
    services.resetIslandCurrency = m_Services.resetIslandCurrency;
    services.resetPrestige = m_ResetPrestige;
    // Both closers are read through this at call time, so later replacements take effect, while
    // m_ResetPrestige and m_ShowAlert are handed over as they stand now.
    services.closeAllWindows = [this] {
        if (m_CloseEveryWindow) m_CloseEveryWindow();
        if (m_Services.closeAllWindows) m_Services.closeAllWindows();
    };
    services.showAlert = m_ShowAlert;
    services.openTasksWindow = [this](std::function<void()> complete, std::function<void()> enter, const LocationKey& key) {
        OpenTasksWindow(std::move(complete), std::move(enter), key);
    };
    services.configureReward = RewardModel::Configure;
    services.configureView = RewardModel::View;
    services.collectReward = RewardModel::Collect;
    services.softSprite = [](Island island) {
        auto* locations = LocationsController::Instance();
        return locations ? locations->GetSpriteCurrency(island) : std::string();
    };
    services.gemIcon = [](ContinentCurrencyType type) {
        auto* gems = ContinentCurrencyController::Instance();
        return gems ? gems->GetIcon(type) : std::string();
    };
    services.localize = [](const std::string& key) { return Utility::Localization::Localize(key); };
    services.analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    return services;
}

// The first entry for the tracked mine's island wins. With no tracked mine the error names the
// location "none" and the result is empty as well.
std::optional<std::string> ContinentController::GetResourcesIcon() const {
    const std::optional<LocationKey> current = m_Data->m_CurrentLocation;
    if (current)
        for (const auto& icon : m_ResourcesIcons)
            if (icon.m_Island == current->island) return icon.m_Icon;
    engine::Debug::LogError(std::string("ContinentController >> doesn't find resource ") + "icon for location " +
                            (current ? ToString(current->island) : std::string("none")));
    return std::nullopt;
}

// Uses the normal start count, so a mine started before gains one more start and a new one raises
// OnBuyMineContinent. The window is rebuilt last, to show the changed counts and steps.
void ContinentController::OpenAllContinent() {
    if (auto* locations = LocationsController::Instance(); locations && locations->Data())
        for (const auto& record : locations->Data()->datas)
            if (IsContinent(record.key.island)) AddCountStartLocation(record.key);
    if (auto* tasks = ContinentTasksController::Instance()) tasks->CompleteAllSteps();
    UpdateMinesWindow();
}

