/*
 * Turns the research controller's requests into calls on windows, looked up through m_Windows at
 * the moment of each call. Popups with content are filled by their setter first and shown by the
 * Show chained to it. Without a manager or a window a request does nothing and nothing is kept, so
 * descriptions sent before the window can be found have to be sent again.
 */
#include "screens/Research/ResearchScreens.h"

#include "screens/Research/ResearchPopups.h"
#include "screens/Research/ResearchWindow.h"
#include "ui/Windows/WindowController.h"

void ResearchScreens::SetDescriptions(const std::vector<ResearchDescription>& descriptions) {
    if (ResearchWindow* window = m_Windows ? m_Windows->GetWindow<ResearchWindow>() : nullptr) window->SetDescriptions(descriptions);
}

void ResearchScreens::ShowResearchWindow() {
    if (ResearchWindow* window = m_Windows ? m_Windows->GetWindow<ResearchWindow>() : nullptr) window->Show();
}

engine::Event<>& ResearchScreens::OnBeginShow() {
    // The window is subscribed to once, at the first call that finds it, so repeated calls add no
    // second relay. If it is not found, the caller still gets m_BeginShow and the next call tries
    // again.
    if (!m_BeginShowSource)
        if (ResearchWindow* window = m_Windows ? m_Windows->GetWindow<ResearchWindow>() : nullptr)
            m_BeginShowSource = window->OnBeginShow.Subscribe([this] { m_BeginShow.Invoke(); });
    return m_BeginShow;
}

void ResearchScreens::ShowNotEnoughPoints(const std::string& iconPrice, Island island, int missing, const std::string& currencySprite) {
    if (auto* window = m_Windows ? m_Windows->GetWindow<NotEnoughtResearchPointsWindow>() : nullptr) window->SetWindow(iconPrice, island, missing, currencySprite).Show();
}

void ResearchScreens::ShowOpenResearch(const ResearchDescription& description, engine::Vector3 startPosition) {
    if (auto* popup = m_Windows ? m_Windows->GetWindow<OpenResearchPopap>() : nullptr) popup->SetOpenResearchPopap(description, startPosition).Show();
}

void ResearchScreens::ShowResetWindow(int allSpent, const std::vector<ResearchDataIsland>& entries) {
    if (auto* window = m_Windows ? m_Windows->GetWindow<ResetResearchPointWindow>() : nullptr) window->SetWindow(allSpent, entries).Show();
}

void ResearchScreens::ShowResetNotice() {
    if (auto* popup = m_Windows ? m_Windows->GetWindow<ResetPopap>() : nullptr) popup->Show();
}
