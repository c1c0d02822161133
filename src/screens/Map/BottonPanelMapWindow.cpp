/*
 * Wires the panel's two buttons and turns the kept islands into the list for the instant
 * collection. The collect button goes through ShowCollectWindow, which asks CollectedIslands at
 * the moment of the tap, so an island whose reference is empty by then is left out.
 */
#include "screens/Map/BottonPanelMapWindow.h"

#include "core/DebugExtension.h"
#include "screens/CollectMoney/InstantCollectionWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Prestige/PrestigeController.h"

void BottonPanelMapWindow::Init(const std::vector<engine::Ref<Windows::Map::MapIsland>>& mapIslands) {
    islands = mapIslands;
    engine::Ref<BottonPanelMapWindow> self(this);
    // A subscription already held is kept, so a second Init does not make one tap act twice.
    if (prestigeButton && !m_Prestige)
        m_Prestige = prestigeButton->onClick.Subscribe([] {
            if (auto* prestige = PrestigeController::Instance()) prestige->ShowWindow();
        });
    if (openCollectButton && !m_Collect)
        m_Collect = openCollectButton->onClick.Subscribe([self] {
            if (self) self->ShowCollectWindow();
        });
}

std::vector<Island> BottonPanelMapWindow::CollectedIslands() const {
    std::vector<Island> shown;
    for (const auto& island : islands) {
        if (!island) continue;
        const Island which = island->GetIsland();
        // Islands Island1, EventLocation and WeekendIsland give a list of Island1 alone.
        if (which == Island::EventLocation || which == Island::WeekendIsland) continue;
        shown.push_back(which);
    }
    return shown;
}

void BottonPanelMapWindow::ShowCollectWindow() {
    WindowController* windows = WindowController::Instance();
    InstantCollectionWindow* window = windows ? windows->GetWindow<InstantCollectionWindow>() : nullptr;
    if (!window) {
        DebugExtension::LogError(*this, "no InstantCollectionWindow is registered; the collection does not open");
        return;
    }
    window->SetWindow(CollectedIslands()).Show();
}
