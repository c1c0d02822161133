#pragma once
// Decides what the continent mines window shows and what its buttons do: which mines are
// visible, each mine's look and state, the theme titles and theme rewards. Its actions buy,
// open, restart, enter a mine, open its tasks and collect a theme reward; each ends by
// asking for a redraw.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "continents/AllMinesTasksConfig.h"
#include "continents/ContinentMinesWindowSettings.h"
#include "production/LocationKeys.h"
#include "supermanagers/SuperManagerAnalytic.h"
#include "world/Currency/ContinentCurrencyType.h"
#include "world/Rewards/RewardConfig.h"

class ContinentController;
class ContinentTasksController;

class ContinentMinesWindowSettingsConfigurator {
public:
    static constexpr int m_BundleCountElements = 15;
    static constexpr bool m_IsFreeBuy = true;
    static constexpr const char* m_KeyRequirementPreviousMines = "requirement_previous_mines";
    static constexpr const char* m_KeyRequirementAnotherActiveMine = "requirement_another_active_mine";
    static inline const LocationKey m_StartLocationKey{Island::Continent1, Location::Location1};

    struct Services {
        std::shared_ptr<const AllMinesTasksConfig> tasks;
        ContinentTasksController* tasksController = nullptr;
        ContinentController* map = nullptr;
        ContinentSliderController* slider = nullptr;
        std::function<bool(const LocationKey&)> isLocationOpen;
        // False while the location's content is missing: the download was started.
        std::function<bool(const LocationKey&)> checkDownloadBundle;
        // Pays the price in the island's soft currency, opens the location, moves the player
        // there and runs the callback; a shortage shows its popup and does nothing else.
        std::function<void(const Utility::Datas::BigIntegerWrapper&, const LocationKey&, Island, std::function<void()>, bool isFree)> buyLocation;
        std::function<LocationKey()> currentKey;
        std::function<void(const LocationKey&)> setLocation;
        std::function<void(Island, int)> resetIslandCurrency;
        std::function<void(const LocationKey&)> resetPrestige;
        std::function<void()> closeAllWindows;
        std::function<void(const std::string& text)> showAlert;
        std::function<void(std::function<void()> complete, std::function<void()> enter, const LocationKey&)> openTasksWindow;
        std::function<std::shared_ptr<IReward>(const RewardConfig&)> configureReward;
        std::function<std::optional<RewardView>(const IReward&)> configureView;
        std::function<bool(const IReward&)> collectReward;
        std::function<std::string(Island)> softSprite;
        std::function<std::string(ContinentCurrencyType)> gemIcon;
        std::function<std::string(const std::string&)> localize;
        services::IAnalyticEvents* analytics = nullptr;
    };

    explicit ContinentMinesWindowSettingsConfigurator(Services services);

    ContinentMinesWindowSettings Configure();
    std::shared_ptr<const ContinentMineViewSettings> ConfigureViewSettings(const MineTasksConfig& mine, int index) const;
    ContinentMineStateSettings ConfigureStateSettings(const MineTasksConfig& mine, const MineTasksConfig* previous);
    static ContinentCurrencyType Convert(Island island);

private:
    void Restart(const MineTasksConfig& mine, bool countStart);
    void Enter(const LocationKey& key);
    void Buy(const MineTasksConfig& mine, bool openingReport, bool isFree);
    void AfterPurchase(const MineTasksConfig& mine, bool openingReport);
    void Alert(const char* key) const;
    void Redraw();

    Services m_Services;
    std::map<LocationKey, std::shared_ptr<const ContinentMineViewSettings>> m_ViewSettingsMap;
    RewardConfig m_ChestsReawrdConfig{"chest", "", "3", "2"};
};
