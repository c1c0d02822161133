#pragma once
// The prestige overview: a line per prestigeable location with its multipliers, and a line
// per island not yet fully open with the next location to buy there.
#include <memory>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/SmartPool.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "production/Interfaces/IAchievementController.h"
#include "production/Interfaces/IBoosterController.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/IResearchLocationBonus.h"
#include "production/LocationConfig.h"
#include "production/LocationsConfigController.h"
#include "ui/Prestige/PrestigeLine.h"
#include "ui/Windows/Window.h"

class PrestigeController;
class LocationsController;

class PrestigeWindow final : public Window, public Hollin::Injectable {
public:
    using PrestigeLine = Windows::Prestige::PrestigeLine;
    // Only islands below this value get lines: the six islands and the event island.
    static constexpr int m_IslandLimit = 7;

    engine::Event<PrestigeWindow*> OnEndTempUnhideWindow;

    // ---- set in the scene ----
    engine::Ref<PrestigeLine> line_template;
    engine::Ref<engine::GameObject> root;
    engine::Ref<ui::Button> closeButton;

    PrestigeWindow& SetDescriptions(const PrestigeController& controller, const std::vector<std::shared_ptr<LocationConfig>>& next_locations);
    void Clear();
    PrestigeLine* PopLine();
    void ListenBuyClick(const LocationKey& key, Island softIsland);
    void ListenPrestigeClick(PrestigeLine* line);
    const std::vector<engine::Ref<PrestigeLine>>& ActiveLines() const { return list; }
    LocationsController* Locations() const;

protected:
    void AtInit() override;
    void AtBecomeTempUnhide() override { OnEndTempUnhideWindow.Invoke(this); }

private:
    std::unique_ptr<SmartPool<PrestigeLine>> pool;
    std::vector<engine::Ref<PrestigeLine>> list;
    std::vector<engine::Subscription> m_LineSubscriptions;
    engine::Subscription m_Close;
    Hollin::Inject<LocationsConfigController> m_LocationsConfigController{this};
    Hollin::Inject<IAchievementController> m_AchievementController{this};
    // What the lines' multipliers are made of; a part the scene lacks counts 1.
    Hollin::InjectOptional<ICardsCollection> m_Cards{this};
    Hollin::InjectOptional<IResearchLocationBonus> m_Research{this};
    Hollin::InjectOptional<IBoosterController> m_Boosters{this};
};

HOLLIN_CLASS(PrestigeWindow, .MonoController());
