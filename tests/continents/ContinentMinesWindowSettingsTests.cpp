// What the continent mines window is told to show: the visible mines and themes, each mine's
// buttons by its state, and the purchase, open and theme-reward actions.
#include <gtest/gtest.h>

#include "ContinentTestSupport.h"
#include "Rewards/RewardsTestSupport.h"
#include "continents/ContinentController.h"
#include "continents/ContinentMinesWindowSettingsConfigurator.h"
#include "continents/ContinentTaskBoostersHandler.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"

namespace continent_mines_window_settings_tests_file {

using namespace continents_tests;

// `count` one-task mines, fifteen to a continent.
std::string Mines(int count) {
    std::string out;
    // The index splits into a continent and a slot in it: i = 16 gives Gems:1, Mine:1 and a price
    // of 17000. No two rows get the same pair, and prices rise along the road.
    for (int i = 0; i < count; ++i)
        out += Mine("Title{RewardsCount:1|Gems:" + std::to_string(i / 15) + "|Mine:" + std::to_string(i % 15) + "|Price:" + std::to_string(1000 * (i + 1)) + "|IslandCurrency:Island1}",
                    {"Shaft,1,10,FALSE,Continent1,40,,,,"});
    return out;
}

// Puts the configurator over a real map, tasks controller, task data and boosters, while the
// game's other services are lambdas. Those lambdas write what they were asked into the vectors and
// counters below, so a test taps a button by calling its callback and then reads the traces.
class MinesWindowSettingsTest : public rewards_test::RewardsTest {
protected:
    // The map is loaded and initialised before Start, because Start hands it both to the tasks
    // controller and to the configurator.
    void SetUp() override {
        RewardsTest::SetUp();
        m_Map = engine::GameObject::Create("Map")->AddComponent<ContinentController>();
        m_Map->Load(nullptr);
        ContinentController::Services mapServices;
        mapServices.boosters = &m_Boosters;
        m_Map->Init(mapServices);
        Start(TwoMines());
    }
    // May be called again in a test to swap the table, which also reloads the task data from
    // nothing. The map is not rebuilt, so whatever it has recorded carries over. The configurator
    // gets the controller as a raw pointer, so a new controller needs a new configurator, built
    // last.
    void Start(const std::string& table) {
        m_Data.Load(nullptr);
        m_Table = Parse(table, false);
        ASSERT_TRUE(m_Table);
        m_Tasks = std::make_unique<ContinentTasksController>();
        ContinentTasksController::Services services;
        services.data = &m_Data;
        services.boosters = &m_Boosters;
        services.view = &m_View;
        services.lines = &m_Lines;
        services.locations = &m_Locations;
        services.rewards = collectors;
        services.map = m_Map;
        services.analytics = &m_Analytics;
        m_Tasks->Init(true, m_Table, services);
        ContinentMinesWindowSettingsConfigurator::Services window;
        window.tasks = m_Table;
        window.tasksController = m_Tasks.get();
        window.map = m_Map;
        // A mine counts as open when its key is in the list, so a test can hand back mines by
        // filling the list, without a purchase.
        window.isLocationOpen = [this](const LocationKey& key) { return std::find(opened.begin(), opened.end(), key) != opened.end(); };
        window.checkDownloadBundle = [this](const LocationKey&) { return downloaded; };
        // Stands in for the shop. The attempt is recorded before the payment check, so a refused
        // purchase leaves an entry too; " free" is added for a purchase that costs nothing.
        window.buyLocation = [this](const BigIntegerWrapper& price, const LocationKey& key, Island island, std::function<void()> done, bool isFree) {
            purchases.push_back(price.ToString() + " " + ToString(island) + (isFree ? " free" : ""));
            // Refusal is shown by done never being called; there is no return value to carry it.
            if (!canPay && !isFree) return;
            opened.push_back(key);
            m_Locations.key = key;
            // Runs last, so that whatever follows the purchase already finds the mine open and
            // current.
            done();
        };
        window.currentKey = [this] { return m_Locations.key; };
        window.setLocation = [this](const LocationKey& key) { m_Locations.key = key; };
        window.resetIslandCurrency = [this](Island island, int value) { resets.push_back({island, value}); };
        window.resetPrestige = [this](const LocationKey& key) { prestiges.push_back(key); };
        window.closeAllWindows = [this] { ++closed; };
        window.showAlert = [this](const std::string& text) { alerts.push_back(text); };
        window.configureReward = [this](const RewardConfig& config) { return configurators->ConfigureReward(config); };
        window.configureView = [this](const IReward& reward) { return views->Configure(reward); };
        // Counts the call first, then passes the reward to the real collectors and returns their
        // answer.
        window.collectReward = [this](const IReward& reward) {
            ++chests;
            return collectors->CollectReward(&reward);
        };
        window.analytics = &m_Analytics;
        m_Configurator = std::make_unique<ContinentMinesWindowSettingsConfigurator>(window);
    }
    // Finishes the chain of the n-th mine (from 1).
    void Finish(int n) {
        // n counts from 1 and the table from 0, so Finish(2) completes the tasks of entry 1.
        const MineTasksConfig& mine = m_Table->MineTasksConfigs()[static_cast<std::size_t>(n - 1)];
        // The flags are set in the task data directly, with no production event passing through
        // the controller.
        for (std::size_t i = 0; i < mine.Tasks().size(); ++i) m_Data.CompleteTask(mine.GetLocationKey(), static_cast<int>(i));
    }
    // The result refers into s, so it must not be kept once settings is assigned again. at()
    // throws if the mine is not among those shown.
    const ContinentMineStateSettings& State(const ContinentMinesWindowSettings& s, int n) { return s.Settings.at(static_cast<std::size_t>(n - 1)).StateSettings; }

    ContinentController* m_Map = nullptr;
    ContinentTaskBoostersHandler m_Boosters;
    std::shared_ptr<AllMinesTasksConfig> m_Table;
    ContinentTasksDataController m_Data;
    FakeView m_View;
    FakeLines m_Lines;
    FakeLocations m_Locations;
    FakeAnalytics m_Analytics;
    // Declared after the data, boosters and fakes whose addresses it was given, so it is destroyed
    // before them; the configurator, declared next, goes before the controller.
    std::unique_ptr<ContinentTasksController> m_Tasks;
    std::unique_ptr<ContinentMinesWindowSettingsConfigurator> m_Configurator;
    std::vector<LocationKey> opened, prestiges;
    std::vector<std::string> purchases, alerts;
    std::vector<std::pair<Island, int>> resets;
    // Read by the lambdas at the moment of the call, so changing one affects callbacks that were
    // configured earlier.
    bool downloaded = true, canPay = true;
    int closed = 0, chests = 0;
};

TEST_F(MinesWindowSettingsTest, OnlyTheFirstMineIsBuyableAtFirstAndItsLookIsItsTableRow) {
    auto settings = m_Configurator->Configure();
    ASSERT_EQ(settings.Settings.size(), 2u);
    EXPECT_TRUE(State(settings, 1).BuyButtonCallback);
    EXPECT_FALSE(State(settings, 2).BuyButtonCallback);
    // This is true although no mine is in play, and it turns false for the same mine once it is
    // bought and in progress, as the next test shows.
    EXPECT_TRUE(State(settings, 1).AlreadyOpenOtherContinentMine);
    EXPECT_FALSE(settings.AllMinesCompleted);
    const auto& view = *settings.Settings[0].ViewSettings;
    EXPECT_EQ(view.Level, 1);
    EXPECT_EQ(view.Price.ToString(), "1000");
    // Mine 1 pays 72 blue and 10 purple over its three tasks: two kinds of reward.
    ASSERT_EQ(view.Rewards.size(), 2u);
    // The blue sum is 40 + 25 + 7, one part from each task; the 10 purple come with the second
    // task.
    EXPECT_EQ(view.Rewards[0].Value().ToString(), "72");
    ASSERT_EQ(settings.TitleSettings.size(), 2u);
    EXPECT_TRUE(settings.TitleSettings[0].IsAvailable);
    // Two mines do not fill a theme of fifteen, so there is no panel to show.
    EXPECT_TRUE(settings.CompleteThemePanelSettings.empty());
    // Tapping a mine that can't be bought yet tells why.
    State(settings, 2).BackButtonCallback();
    EXPECT_EQ(alerts, std::vector<std::string>{"requirement_previous_mines"});
}

TEST_F(MinesWindowSettingsTest, BuyingTheFirstMineTracksItCountsAStartAndReportsInOrder) {
    auto settings = m_Configurator->Configure();
    // The tap goes through the download check and buyLocation, and the map, the currency reset and
    // the start events are reached through done.
    State(settings, 1).BuyButtonCallback();
    EXPECT_EQ(purchases, std::vector<std::string>{"1000 Island1"});
    EXPECT_EQ(m_Map->GetCurrentTasksLocation(), kMine1);
    EXPECT_EQ(m_Map->GetCountStartLocation(kMine1), 1);
    // The price is paid in Island1 currency, while the currency that is reset, to 10, is that of
    // Continent1.
    EXPECT_EQ(resets, (std::vector<std::pair<Island, int>>{{Island::Continent1, 10}}));
    std::vector<std::string> names;
    // Other events may be sent in between, so the list is narrowed first; rfind at position 0
    // matches a prefix. Comparing whole vectors then checks the order as well as the presence.
    for (const auto& sent : m_Analytics.sent)
        if (sent.name == "continent_open" || sent.name.rfind("Emerald_mine", 0) == 0) names.push_back(sent.name);
    EXPECT_EQ(names, (std::vector<std::string>{"continent_open", "Emerald_mine_buy", "Emerald_mine_start"}));
    // In progress: tasks and enter; no more buying it.
    settings = m_Configurator->Configure();
    EXPECT_TRUE(State(settings, 1).TasksButtonCallback);
    EXPECT_TRUE(State(settings, 1).EnterButtonCallback);
    EXPECT_FALSE(State(settings, 1).BuyButtonCallback);
    EXPECT_FALSE(State(settings, 1).AlreadyOpenOtherContinentMine);
}

TEST_F(MinesWindowSettingsTest, APurchaseThePlayerCannotPayOrWhoseContentIsMissingChangesNothing) {
    canPay = false;
    auto settings = m_Configurator->Configure();
    // The shop is asked and refuses, so done does not run and the map hears nothing.
    State(settings, 1).BuyButtonCallback();
    downloaded = false;
    State(settings, 1).BuyButtonCallback();
    // The single entry is the unpaid attempt. With the content missing, the second tap stops
    // before it reaches buyLocation.
    EXPECT_EQ(purchases.size(), 1u);
    EXPECT_FALSE(m_Map->GetCurrentTasksLocation());
    EXPECT_EQ(m_Map->GetCountOpenLocation(), 0);
    EXPECT_TRUE(resets.empty());
}

TEST_F(MinesWindowSettingsTest, AHandedBackMineOpensOrRestartsAndAnotherMineInProgressBlocksIt) {
    // Both mines are open without having been bought here, and the map has no mine in play.
    opened = {kMine1, kMine2};
    auto settings = m_Configurator->Configure();
    EXPECT_TRUE(State(settings, 1).OpenMineCallback);
    EXPECT_FALSE(State(settings, 1).RestartButtonCallback);
    // A finished chain turns Open into Restart for the same mine. The settings are a snapshot, so
    // they are configured again after each change of state.
    Finish(1);
    settings = m_Configurator->Configure();
    ASSERT_TRUE(State(settings, 1).RestartButtonCallback);
    EXPECT_TRUE(State(settings, 1).IsAlreadyCollectedRewards);
    // Its chain done, the next mine is open too.
    EXPECT_TRUE(State(settings, 2).OpenMineCallback);
    m_Map->SetLocation(kMine2);
    settings = m_Configurator->Configure();
    // The restart button is still offered while mine 2 is in play; tapping it then raises an alert
    // and resets nothing.
    ASSERT_TRUE(State(settings, 1).RestartButtonCallback);
    State(settings, 1).RestartButtonCallback();
    EXPECT_EQ(alerts, std::vector<std::string>{"requirement_another_active_mine"});
    EXPECT_TRUE(prestiges.empty());
    // Frees the map from mine 2, after which the same button really restarts mine 1.
    m_Map->CompleteLocation();
    settings = m_Configurator->Configure();
    State(settings, 1).RestartButtonCallback();
    EXPECT_EQ(prestiges, std::vector<LocationKey>{kMine1});
    EXPECT_EQ(m_Map->GetCurrentTasksLocation(), kMine1);
    EXPECT_EQ(m_Locations.key, kMine1);
    // A restart counts as a start. The count is 1 because mine 1 had not been started through a
    // button in this test before.
    EXPECT_EQ(m_Map->GetCountStartLocation(kMine1), 1);
    EXPECT_FALSE(m_Tasks->LocationTasksIsCompleted(kMine1));
}

TEST_F(MinesWindowSettingsTest, ThemesOpenFifteenMinesAtATimeOnceTheThemeRewardIsCollected) {
    Start(Mines(45));
    // Mines 1 to 15 complete the first theme, and 16 to 19 are four of the second theme's fifteen,
    // which leaves mine 20 as the next to do.
    for (int n = 1; n <= 19; ++n) Finish(n);
    auto settings = m_Configurator->Configure();
    // Frontier 20, no theme reward collected: one block.
    EXPECT_EQ(settings.Settings.size(), 15u);
    ASSERT_EQ(settings.CompleteThemePanelSettings.size(), 3u);
    // The reward can be taken for the first theme, whose fifteen mines are done, but not for the
    // second, where eleven are still missing.
    ASSERT_TRUE(settings.CompleteThemePanelSettings[0].CompleteButtonCallback);
    EXPECT_FALSE(settings.CompleteThemePanelSettings[1].CompleteButtonCallback);
    // The level is the number of the theme's last mine: 2 * 15 = 30.
    EXPECT_EQ(settings.CompleteThemePanelSettings[1].ThemeLevels, 30);
    settings.CompleteThemePanelSettings[0].CompleteButtonCallback();
    EXPECT_EQ(chests, 1);
    settings = m_Configurator->Configure();
    // Finishing mines was not enough to show the second block; collecting the first theme's reward
    // adds its fifteen mines to the first fifteen.
    EXPECT_EQ(settings.Settings.size(), 30u);
    EXPECT_TRUE(settings.CompleteThemePanelSettings[0].IsCollected);
    EXPECT_FALSE(settings.CompleteThemePanelSettings[0].CompleteButtonCallback);
    ASSERT_EQ(settings.TitleSettings.size(), 3u);
    EXPECT_TRUE(settings.TitleSettings[1].IsAvailable);
    EXPECT_FALSE(settings.TitleSettings[2].IsAvailable);
    EXPECT_FALSE(settings.AllMinesCompleted);
}

TEST_F(MinesWindowSettingsTest, AMissingTableGivesAnEmptyRoad) {
    ContinentMinesWindowSettingsConfigurator::Services none;
    // Every service is left at its default, so there is no table and the callbacks are empty.
    // Calling an empty std::function would throw, so the configurator has to answer without using
    // them.
    auto settings = ContinentMinesWindowSettingsConfigurator(none).Configure();
    EXPECT_TRUE(settings.Settings.empty());
    EXPECT_TRUE(settings.TitleSettings.empty());
    EXPECT_EQ(settings.ContinentSliderController, nullptr);
}

TEST(ContinentIslandToGems, EachContinentPaysItsOwnColour) {
    EXPECT_EQ(ContinentMinesWindowSettingsConfigurator::Convert(Island::Continent1), ContinentCurrencyType::BlueGems);
    EXPECT_EQ(ContinentMinesWindowSettingsConfigurator::Convert(Island::Continent2), ContinentCurrencyType::PurpleGems);
    EXPECT_EQ(ContinentMinesWindowSettingsConfigurator::Convert(Island::Continent3), ContinentCurrencyType::YellowGems);
    // An island that is not one of the three continents is answered with blue as well.
    EXPECT_EQ(ContinentMinesWindowSettingsConfigurator::Convert(Island::Island2), ContinentCurrencyType::BlueGems);
}

}  // namespace
