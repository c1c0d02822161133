/*
 * Fills the overview with pooled lines and turns their taps into a purchase or the confirmation
 * window. SetDescriptions returns the old lines to the pool, then adds the prestigeable locations
 * followed by the next purchase of each unfinished island. PopLine supplies the lines and connects
 * their events, and list holds those currently in use.
 */
#include "screens/Prestige/PrestigeWindow.h"

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "production/LocationsConfigController.h"
#include "production/Interfaces/IAchievementController.h"
#include "screens/Common/WindowClose.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"

void PrestigeWindow::AtInit() {
    m_Close = WindowClose::WhileHeld(closeButton, this);
}

LocationsController* PrestigeWindow::Locations() const { return LocationsController::Instance(); }

void PrestigeWindow::Clear() {
    // Lines are handed back rather than destroyed. Their subscriptions stay in
    // m_LineSubscriptions, so a line taken out again still reports its taps.
    for (auto& line : list)
        if (line && line->ReturnInPool) line->ReturnInPool();
    list.clear();
}

PrestigeWindow::PrestigeLine* PrestigeWindow::PopLine() {
    // The pool is made at the first need, from the template and root set in the scene.
    if (!pool) {
        if (!line_template) {
            DebugExtension::LogError(*this, "no line template");
            return nullptr;
        }
        pool = std::make_unique<SmartPool<PrestigeLine>>(line_template.Get(), root.Get());
        pool->ActivateDefaultTransformValidation();
    }
    PrestigeLine* line = nullptr;
    // Set-up and subscription depend on Pop returning true; otherwise the line is used as it
    // comes. Subscribing at every use would make one tap count several times, since old
    // subscriptions are kept.
    if (pool->Pop(root.Get(), line)) {
        line->Init(m_LocationsConfigController.Get(), {m_Cards.Get(), m_Research.Get(), m_Boosters.Get()});
        // The handlers hold a Ref instead of a bare this, and test it before each call in case the
        // window is gone.
        engine::Ref<PrestigeWindow> self(this);
        m_LineSubscriptions.push_back(line->OnBuy.Subscribe([self](PrestigeLine* bought) {
            if (self && bought) self->ListenBuyClick(bought->Key(), bought->SoftIsland);
        }));
        m_LineSubscriptions.push_back(line->OnPrestigeClick.Subscribe([self](PrestigeLine* clicked) {
            if (self) self->ListenPrestigeClick(clicked);
        }));
    }
    list.emplace_back(line);
    return line;
}

PrestigeWindow& PrestigeWindow::SetDescriptions(const PrestigeController& controller,
                                                const std::vector<std::shared_ptr<LocationConfig>>& next_locations) {
    Clear();
    const auto* achievements = m_AchievementController.Get();
    const float achievementBonus = achievements ? achievements->GetTotalBonus() : 0.0f;
    for (const PrestigeDescription& description : controller.Descriptions()) {
        // With a limit of 7, island value 6 still gets a line and 7 is skipped.
        if (static_cast<int>(description.Key.island) >= m_IslandLimit) continue;
        const PresigeData* record = controller.DataOf(description);
        // A location without a saved record counts as level 0.
        if (PrestigeLine* line = PopLine()) line->SetActiveState(description.Config, record ? record->prestige_level : 0, achievementBonus);
    }
    LocationsController* locations = Locations();
    if (!locations) return *this;
    for (const AllLocationsOpen& island : locations->AllLocationsOpenOnIsland()) {
        // A fully open island has nothing left to sell, so it gets no passive line.
        if (static_cast<int>(island.Island) >= m_IslandLimit || island.AllLocationOpen) continue;
        // Only the first match counts, so the order of next_locations decides which location an
        // island offers.
        auto next = std::find_if(next_locations.begin(), next_locations.end(),
                                 [&](const std::shared_ptr<LocationConfig>& config) { return config && config->Location().island == island.Island; });
        if (next == next_locations.end()) {
            // Nothing on the island can be bought yet (its locations wait for another island).
            continue;
        }
        if (PrestigeLine* line = PopLine()) line->SetPassiveState(*next);
    }
    return *this;
}

void PrestigeWindow::ListenBuyClick(const LocationKey& key, Island softIsland) {
    if (LocationsController* locations = Locations()) locations->BuyLocation(key, softIsland);
}

void PrestigeWindow::ListenPrestigeClick(PrestigeLine* line) {
    if (!line) return;
    WindowController* windows = WindowController::Instance();
    // SetLocation returns the window itself, so it is filled before Show runs.
    if (PrestigeConfirmWindow* confirm = windows ? windows->GetWindow<PrestigeConfirmWindow>() : nullptr) confirm->SetLocation(line->Key()).Show();
}
