#pragma once
// Builds the upgrade window's settings of one super manager and carries out its level-up:
// the gems are taken first, and only a paid level is added and reported.
#include <functional>
#include <memory>
#include <optional>

#include "screens/SuperManagers/UpGradeManagerSettings.h"
#include "supermanagers/SuperManagerAnalytic.h"
#include "supermanagers/SuperManagerConstant.h"
#include "world/Currency/ContinentCurrencyPrice.h"

class SuperManagersController;

class UpGradeManagerSettingsConfigurator {
public:
    using FragmentsCount = std::function<int(int id)>;

    // `updateWindow(id)` rebuilds and re-shows the window; `levelUp()` tells that a level was
    // bought.
    UpGradeManagerSettingsConfigurator(std::function<void(int)> updateWindow, std::function<void()> levelUp)
        : m_UpdateWindow(std::move(updateWindow)), m_LevelUp(std::move(levelUp)) {}

    // Nothing for an id the table does not know.
    std::optional<UpGradeManagerSettings> GetSettings(int index, std::shared_ptr<const SuperManagersEffectsConfig> superManagersEffectsConfig,
                                                      const FragmentsCount& getFragmentsCount);
    // Takes the price in gems; when they are short the shortage popup is open and nothing else happens.
    void Update(const std::function<void()>& update, const ContinentCurrencyPrice& continentCurrencyPrice, int index, ManagerRarity rarity);
    void SendAnalytic(const ContinentCurrencyPrice& continentCurrencyPrice, int index, ManagerRarity rarity);

    static constexpr std::array<int, 6> m_PiecesToUp = SuperManagerConstant::FragmentsForStar;

private:
    SuperManagersController* Controller();

    std::function<void(int)> m_UpdateWindow;
    std::function<void()> m_LevelUp;
    std::optional<SuperManagerAnalytic> m_SuperManagerAnalytic;
};
