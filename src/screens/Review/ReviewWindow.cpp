/*
 * Deals the placed managers out to the groups by production kind, marks the group with the lowest
 * income, and activates ready managers on a tap. Opening the window and tapping the button both go
 * through Refill, which fetches the data and passes it to Set. SetReviewWindow is the way in for
 * data pushed from outside. Set keeps the last settings it was given, and ActivateIdlingManagers
 * works on those.
 */
#include "screens/Review/ReviewWindow.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "production/IMinesState.h"
#include "production/Locations.h"
#include "production/Managers/ManagerController.h"
#include "platform/services/IAnalyticEvents.h"
#include "screens/Common/WindowClose.h"

void ReviewWindow::AtInit() {
    if (activateBtn) m_Activate = activateBtn->onClick.Subscribe([this] { OnClickActivateBtn(); });
    m_Close = WindowClose::WhileHeld(closeButton, this);
    for (auto& content : contentsPlacedManagers)
        if (content) content->Init();
}

void ReviewWindow::AtShow() {
    // The window is opened by name from the HUD: it fetches what it shows itself.
    Refill();
    // Comes after the refill, so the window appears with its new cards in place.
    GetGameObject()->SetActive(true);
}

void ReviewWindow::Refill() {
    auto* managers = ManagerController::Instance();
    auto* mines = m_MinesState.Get();
    if (!managers) return;
    std::shared_ptr<ManagersWindowViewSettings> data = managers->ListenManagerReview();
    // Missing data is passed on as null, which Set logs, leaving the earlier contents up.
    Set(data ? std::make_shared<GroupManagersViewSettings>(data->GroupViewManagersSettings()) : nullptr, mines ? mines->MinesCount() : 0);
}

void ReviewWindow::SetReviewWindow(std::shared_ptr<ManagersWindowViewSettings> data, int shaftCount, bool open) {
    // The data passed in is not used on this path, because AtShow calls Refill.
    if (open && !IsOpen()) return Show();  // showing fetches it anew
    if (data) Set(std::make_shared<GroupManagersViewSettings>(data->GroupViewManagersSettings()), shaftCount);
}

void ReviewWindow::Set(std::shared_ptr<GroupManagersViewSettings> viewSettings, int mineCount) {
    if (!viewSettings) {
        engine::Debug::LogError("ReviewWindow >> GroupManagersViewSettings is null");
        return;
    }
    m_ViewSettings = std::move(viewSettings);
    for (auto& content : contentsPlacedManagers) {
        if (!content) continue;
        std::vector<std::shared_ptr<ManagerViewSettings>> views;
        for (const auto& view : m_ViewSettings->Views())
            if (view && view->Info().Group == content->productionGroup) views.push_back(view);
        const std::string* productivity = m_ViewSettings->Productivity(content->productionGroup);
        // A kind without managers still gets its empty list, which clears its old cards and brings
        // up the empty text.
        content->SetLines(views, mineCount, productivity ? *productivity : std::string());
    }
    CheckImbalance();
}

void ReviewWindow::CheckImbalance() {
    MainPartReviewWindow* weakest = nullptr;
    Utility::Datas::BigIntegerWrapper lowest;
    for (auto& content : contentsPlacedManagers) {
        if (!content) continue;
        Utility::Datas::BigIntegerWrapper income = content->Income();
        // The first group is taken whatever its income, and after that only a strictly lower one
        // wins: of 50, 30 and 30 the second is marked.
        if (!weakest || income < lowest) {
            weakest = content.Get();
            lowest = std::move(income);
        }
    }
    for (auto& content : contentsPlacedManagers)
        if (content && content->NotifyButton()) content->NotifyButton()->SetActive(content.Get() == weakest);
}

bool ReviewWindow::ActivateIdlingManagers() {
    if (!m_ViewSettings) return false;
    bool any = false;
    for (const auto& view : m_ViewSettings->Views()) {
        if (!view || !view->Timer() || !view->Timer()->Ready()) continue;
        // Counts a ready manager even if it has no callback to run.
        any = true;
        if (view->ActivateCallback()) view->ActivateCallback()();
    }
    return any;
}

void ReviewWindow::OnClickActivateBtn() {
    if (ActivateIdlingManagers()) SendAnalytics();
    // Runs even when nothing was ready, so the cards show the state after the tap.
    Refill();
}

void ReviewWindow::SendAnalytics() {
    auto* analytics = m_AnalyticEvents.Get();
    if (!analytics) return;
    analytics->LogEvent("ActivateManager", {{"MineID", static_cast<int>(Locations::Current().location)}, {"ActivateManager", "All"}},
                        services::AnalyticType::ProductAnalytics);
}
