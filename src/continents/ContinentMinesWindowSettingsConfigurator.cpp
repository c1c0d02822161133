/*
 * Turns the mine task table, the tasks controller's progress and the map's current mine into a
 * ContinentMinesWindowSettings, and carries out the buttons it puts there. Configure works out how
 * far the player has come, then builds the theme panels, titles and shown mines. Presses come back
 * later through callbacks to Restart, Enter or Buy, and a purchase goes on to AfterPurchase. The
 * callbacks hold this object and plain pointers into the table, so both have to outlive the
 * settings handed out.
 */
#include "continents/ContinentMinesWindowSettingsConfigurator.h"

#include <algorithm>

#include "continents/ContinentController.h"
#include "continents/ContinentTasksController.h"
#include "platform/engine/Log.h"
#include "world/Rewards/Views/RewardViewCombiner.h"

ContinentMinesWindowSettingsConfigurator::ContinentMinesWindowSettingsConfigurator(Services services) : m_Services(std::move(services)) {}

// The gem colour is the island's distance from Continent1, so the continent islands and
// ContinentCurrencyType must keep the same order: Continent1 gives value 0, the island after it 1.
// Islands before Continent1 fall back to BlueGems.
ContinentCurrencyType ContinentMinesWindowSettingsConfigurator::Convert(Island island) {
    if (island < Island::Continent1) return ContinentCurrencyType::BlueGems;
    return static_cast<ContinentCurrencyType>(static_cast<int>(island) - static_cast<int>(Island::Continent1));
}

void ContinentMinesWindowSettingsConfigurator::Alert(const char* key) const {
    if (m_Services.showAlert) m_Services.showAlert(m_Services.localize ? m_Services.localize(key) : key);
}

void ContinentMinesWindowSettingsConfigurator::Redraw() {
    if (m_Services.map) m_Services.map->UpdateMinesWindow();
}

ContinentMinesWindowSettings ContinentMinesWindowSettingsConfigurator::Configure() {
    ContinentMinesWindowSettings settings;
    const auto* table = m_Services.tasks.get();
    auto* tasks = m_Services.tasksController;
    if (!table || !tasks || table->MineTasksConfigs().empty()) return settings;
    const auto& mines = table->MineTasksConfigs();
    const int t = static_cast<int>(mines.size());
    // With no unfinished mine m stays t, which the code below takes as everything completed. It
    // also stays t when the table has no entry for the frontier's key.
    int m = t;
    if (auto frontier = tasks->GetLastNotCompletedLocation())
        if (const MineTasksConfig* mine = table->GetMineConfigs(*frontier)) m = mine->MineIndex();
    const std::vector<bool> steps = tasks->GetStepsStatuses();
    // b is the first theme step not yet completed, or the last step once all are: {true, true,
    // false} and {true, true, true} both give 2, and no steps give 0.
    int b = 0;
    if (!steps.empty()) {
        b = static_cast<int>(steps.size()) - 1;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (!steps[i]) {
                b = static_cast<int>(i);
                break;
            }
    }
    // Whole themes are shown, held back by the slower of two measures: the completed steps and the
    // frontier mine. With themes of 5 mines, b = 1 and m = 12 give min(10, 15) = 10, so the third
    // theme stays hidden until the second step is completed.
    const int visible = std::min(m_BundleCountElements * b + m_BundleCountElements, m_BundleCountElements * (m / m_BundleCountElements) + m_BundleCountElements);

    for (int s = 0; s < t / m_BundleCountElements; ++s) {
        CompleteThemePanelSettings panel;
        if (m_Services.configureReward) panel.Reward = m_Services.configureReward(m_ChestsReawrdConfig);
        if (panel.Reward && m_Services.configureView) panel.RewardView = m_Services.configureView(*panel.Reward);
        panel.IsCollected = tasks->GetStepStatus(s);
        panel.ThemeLevels = m_BundleCountElements * (s + 1);
        if ((m == t || m - 1 >= m_BundleCountElements * (s + 1)) && !panel.IsCollected) {
            std::shared_ptr<IReward> reward = panel.Reward;
            panel.CompleteButtonCallback = [this, reward] {
                if (reward && m_Services.collectReward) m_Services.collectReward(*reward);
                if (m_Services.tasksController) m_Services.tasksController->CompleteNextStep();
                Redraw();
            };
        }
        panel.BackButtonCallback = [this] { Alert(m_KeyRequirementPreviousMines); };
        settings.CompleteThemePanelSettings.push_back(std::move(panel));
    }

    // The first title is always available; each further one depends on the completed step of the
    // theme before it.
    settings.TitleSettings.push_back({true});
    for (int s = 0; s < visible / m_BundleCountElements; ++s) settings.TitleSettings.push_back({tasks->GetStepStatus(s)});

    const MineTasksConfig* previous = nullptr;
    // visible counts whole themes and can pass the end of the table, hence the second bound: 12
    // mines in themes of 5 can give 15.
    for (int p = 0; p < std::max(visible, 0) && p < t; ++p) {
        const MineTasksConfig& mine = mines[static_cast<std::size_t>(p)];
        // The reference points into the cache, so a look is built once per mine and keeps whatever
        // the services returned then, empty icons included. Only the state is rebuilt on each
        // call.
        auto& view = m_ViewSettingsMap[mine.GetLocationKey()];
        if (!view) view = ConfigureViewSettings(mine, p);
        settings.Settings.push_back({view, ConfigureStateSettings(mine, previous)});
        previous = &mine;
    }
    settings.AllMinesCompleted = m == t;
    settings.ContinentSliderController = m_Services.slider;
    return settings;
}

std::shared_ptr<const ContinentMineViewSettings> ContinentMinesWindowSettingsConfigurator::ConfigureViewSettings(const MineTasksConfig& mine, int index) const {
    auto view = std::make_shared<ContinentMineViewSettings>();
    std::vector<RewardView> views;
    if (m_Services.configureView)
        for (const auto& task : mine.Tasks())
            for (const auto& reward : task.Rewards())
                if (reward)
                    if (auto shown = m_Services.configureView(*reward)) views.push_back(*shown);
    view->Rewards = RewardViewCombiner().Combine(&views);
    view->Price = mine.Price();
    view->PriceCurrencyIsland = m_Services.softSprite ? m_Services.softSprite(mine.PriceCurrencyIsland()) : std::string();
    view->CurrencyIcon = m_Services.gemIcon ? m_Services.gemIcon(Convert(mine.GetLocationKey().island)) : std::string();
    view->Level = index + 1;
    return view;
}

// Chooses the buttons from whether the mine is bought, finished, and current (own), and whether
// some mine is current at all (tracked). For example, a bought, unfinished mine gets a working
// OpenMineCallback while no mine is current, one that only alerts while another is, and none when
// it is itself current.
ContinentMineStateSettings ContinentMinesWindowSettingsConfigurator::ConfigureStateSettings(const MineTasksConfig& mine, const MineTasksConfig* previous) {
    const LocationKey key = mine.GetLocationKey();
    const std::optional<LocationKey> current = m_Services.map ? m_Services.map->GetCurrentTasksLocation() : std::nullopt;
    const bool tracked = current.has_value();
    const bool own = tracked && *current == key;
    const bool bought = m_Services.isLocationOpen && m_Services.isLocationOpen(key);
    const bool finished = m_Services.tasksController && m_Services.tasksController->IsLocationWasCompleted(key);
    const MineTasksConfig* self = &mine;
    auto otherActive = [this] { Alert(m_KeyRequirementAnotherActiveMine); };

    ContinentMineStateSettings state;
    state.AlreadyOpenOtherContinentMine = !tracked;
    state.IsAlreadyOpenedMine = bought;
    state.IsAlreadyCollectedRewards = finished;
    if (bought && finished) {
        if (!tracked) state.RestartButtonCallback = [this, self] { Restart(*self, true); };
        else if (!own) state.RestartButtonCallback = otherActive;
    }
    if (bought && !finished) {
        if (!tracked) state.OpenMineCallback = [this, self] { Restart(*self, false); };
        else if (!own) state.OpenMineCallback = otherActive;
    }
    if (own) {
        state.TasksButtonCallback = [this, key] {
            if (m_Services.checkDownloadBundle && !m_Services.checkDownloadBundle(key)) return;
            if (!m_Services.openTasksWindow) return;
            m_Services.openTasksWindow([this] {
                if (m_Services.map) m_Services.map->CompleteLocationWithConfirm(nullptr);
            },
                                       [this, key] {
                                           if (m_Services.closeAllWindows) m_Services.closeAllWindows();
                                           if (m_Services.setLocation) m_Services.setLocation(key);
                                           Redraw();
                                       },
                                       key);
        };
        state.EnterButtonCallback = [this, key] { Enter(key); };
    }
    // The first mine has no predecessor and can be bought only while no mine is current; each
    // later one needs the tasks of the mine before it completed. Of these two purchases only the
    // first passes openingReport as true.
    if (!previous) {
        if (!bought && !tracked) state.BuyButtonCallback = [this, self] { Buy(*self, true, false); };
    } else if (!bought && m_Services.tasksController && m_Services.tasksController->LocationTasksIsCompleted(previous->GetLocationKey())) {
        state.BuyButtonCallback = [this, self] { Buy(*self, false, false); };
    }
    state.BackButtonCallback = [this] { Alert(m_KeyRequirementPreviousMines); };
    state.TestFreeOpenButton = [this, self] { Buy(*self, true, m_IsFreeBuy); };
    return state;
}

// Serves both buttons of a bought mine: countStart is true for replaying a finished one and false
// for opening an unfinished one. Both paths reset the currency, prestige and tasks; only a replay
// is counted and logged.
void ContinentMinesWindowSettingsConfigurator::Restart(const MineTasksConfig& mine, bool countStart) {
    const LocationKey key = mine.GetLocationKey();
    if (m_Services.checkDownloadBundle && !m_Services.checkDownloadBundle(key)) return;
    if (m_Services.resetIslandCurrency) m_Services.resetIslandCurrency(key.island, 10);
    if (m_Services.resetPrestige) m_Services.resetPrestige(key);
    if (m_Services.tasksController) {
        m_Services.tasksController->ResetLocation(key);
        m_Services.tasksController->UpdateData();
    }
    if (m_Services.closeAllWindows) m_Services.closeAllWindows();
    // The switch is skipped when the player is already in this mine; without a currentKey service
    // it is always made.
    if (!m_Services.currentKey || m_Services.currentKey() != key) {
        if (m_Services.map) m_Services.map->SetLocation(key);
        if (m_Services.setLocation) m_Services.setLocation(key);
    }
    if (!countStart) {
        Redraw();
        return;
    }
    // Counted before the event below reads the count, so the logged number includes this start.
    if (m_Services.map) m_Services.map->AddCountStartLocation(key);
    Redraw();
    const int number = m_Services.tasksController ? m_Services.tasksController->GetMineIdByLocationKey(key) : 0;
    SuperManagerAnalytic(m_Services.analytics).LogEvenContinentMineStart(number, m_Services.map ? m_Services.map->GetCountStartLocation(key) : 0);
}

void ContinentMinesWindowSettingsConfigurator::Enter(const LocationKey& key) {
    if (m_Services.closeAllWindows) m_Services.closeAllWindows();
    if (m_Services.map) m_Services.map->SetLocation(key);
    if (m_Services.setLocation) m_Services.setLocation(key);
    Redraw();
}

// A free buy skips the bundle check and passes a price of 0. What follows the purchase runs only
// when buyLocation calls back, so nothing here may assume that the mine is already owned.
void ContinentMinesWindowSettingsConfigurator::Buy(const MineTasksConfig& mine, bool openingReport, bool isFree) {
    const LocationKey key = mine.GetLocationKey();
    if (!isFree && m_Services.checkDownloadBundle && !m_Services.checkDownloadBundle(key)) return;
    if (!m_Services.buyLocation) return;
    const MineTasksConfig* self = &mine;
    m_Services.buyLocation(isFree ? Utility::Datas::BigIntegerWrapper(0) : mine.Price(), key, mine.PriceCurrencyIsland(),
                           [this, self, openingReport] { AfterPurchase(*self, openingReport); }, isFree);
}

void ContinentMinesWindowSettingsConfigurator::AfterPurchase(const MineTasksConfig& mine, bool openingReport) {
    const LocationKey key = mine.GetLocationKey();
    if (m_Services.resetIslandCurrency) m_Services.resetIslandCurrency(key.island, 10);
    if (m_Services.closeAllWindows) m_Services.closeAllWindows();
    if (m_Services.map) {
        m_Services.map->SetLocation(key);
        m_Services.map->UpdateMinesWindow();
        m_Services.map->AddCountStartLocation(key);
    }
    SuperManagerAnalytic analytic(m_Services.analytics);
    const std::string currency = ToString(mine.PriceCurrencyIsland());
    // The extra opening event needs both the flag and the start mine; the flag alone is not
    // enough, since TestFreeOpenButton sets it for every mine.
    if (openingReport && key == m_StartLocationKey) analytic.LogEvenContinentOpen(currency, mine.Price().ToString());
    const int number = m_Services.tasksController ? m_Services.tasksController->GetMineIdByLocationKey(key) : 0;
    analytic.LogEvenContinentMineBuy(number, currency, mine.Price().ToString());
    analytic.LogEvenContinentMineStart(number, m_Services.map ? m_Services.map->GetCountStartLocation(key) : 0);
}
