/*
 * Passes the prestige controller's requests on to windows looked up through the window manager at
 * each call. A request whose window can't be found is dropped without a message. The unhide signal
 * runs the other way, from the overview window through an event held here.
 */
#include "screens/Prestige/PrestigeScreens.h"

#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "screens/Prestige/PrestigeWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"

void PrestigeScreens::SetPrestigeWindow(PrestigeController& controller, bool show) {
    PrestigeWindow* window = m_Windows ? m_Windows->GetWindow<PrestigeWindow>() : nullptr;
    if (!window) return;
    auto* locations = LocationsController::Instance();
    auto next = locations ? locations->GetBuyableLocationConfig() : nullptr;
    // The lines are rebuilt even when show is false, so an open window can be refreshed in place.
    window->SetDescriptions(controller, next ? *next : std::vector<std::shared_ptr<LocationConfig>>{});
    if (show) window->Show();
}

engine::Event<>& PrestigeScreens::OnPrestigeWindowUnhidden() {
    // Subscribes to the window once. If the window isn't there yet, a later call tries again,
    // while listeners already hold the same m_Unhidden.
    if (!m_UnhiddenSource)
        if (PrestigeWindow* window = m_Windows ? m_Windows->GetWindow<PrestigeWindow>() : nullptr)
            m_UnhiddenSource = window->OnEndTempUnhideWindow.Subscribe([this](PrestigeWindow*) { m_Unhidden.Invoke(); });
    return m_Unhidden;
}

void PrestigeScreens::ShowPrestigeConfirm(const LocationKey& key) {
    if (PrestigeConfirmWindow* confirm = m_Windows ? m_Windows->GetWindow<PrestigeConfirmWindow>() : nullptr) confirm->SetLocation(key).Show();
}

void PrestigeScreens::SetBuyPrestige(std::function<void()> callback) {
    if (PrestigeConfirmWindow* confirm = m_Windows ? m_Windows->GetWindow<PrestigeConfirmWindow>() : nullptr) confirm->SetBuyPrestige(std::move(callback));
}

void PrestigeScreens::CloseAllWindows() {
    if (m_Windows) m_Windows->CloseAll();
}
