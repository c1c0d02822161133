/*
 * Wires up the research lab's buttons and trees, shows and hides its board, and keeps the HUD's
 * wallet row in step with it. The trees share one detail panel, whose buy click goes to the
 * ResearchController. The controller's points event comes back to decide whether the reset button
 * shows. The HUD row takes the lab's stack on show and on regaining priority, and BeforeClose
 * hands it back.
 */
#include "screens/Research/ResearchWindow.h"

#include "core/Hollin/Beans.h"
#include "progression/Research/ResearchController.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/WindowClose.h"
#include "screens/Map/MapWindow.h"
#include "screens/Research/ResearchPopups.h"
#include "ui/Windows/Animators/BouncePopup.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowController.h"
#include "ui/Hud/GUIController.h"
#include "world/Locations/LocationsController.h"

const CurrencyIndicators::Stack ResearchWindow::kIndicatorStack{IndicatorType::Research, IndicatorType::ResearchSecond, IndicatorType::ResearchThird};

ResearchController* ResearchWindow::Controller() const { return ResearchController::Instance(); }

// With 5 points obtained and 5 left this is false, with 5 obtained and 3 left it is true. Without
// a controller, or with nothing obtained, it is false.
bool ResearchWindow::ShowReset() const {
    const ResearchController* lab = Controller();
    return lab && lab->Obtained() > 0 && lab->Amount() != lab->Obtained();
}

void ResearchWindow::AtInit() {
    m_Subscriptions.clear();
    if (reset)
        m_Subscriptions.push_back(reset->onClick.Subscribe([this] {
            if (ResearchController* lab = Controller()) lab->ShowResetResearchWindow();
        }));
    m_Subscriptions.push_back(WindowClose::WhileHeld(closeButton, this));
    if (researchBotton) {
        researchBotton->Init();
        m_Subscriptions.push_back(researchBotton->OnClickBuyButton.Subscribe([this](ResearchLine* node) {
            ResearchController* lab = Controller();
            if (!lab || !node) return;
            ui::Image* icon = node->Icon();
            // A node without an icon passes its own position instead.
            lab->BuyUpgrade(node->Desc().Config.id, (icon ? icon->GetGameObject() : node->GetGameObject())->GetPosition());
        }));
    }
    // Which island changed does not matter, since ShowReset is worked out afresh.
    if (ResearchController* lab = Controller())
        m_Subscriptions.push_back(lab->OnPointsAmountChanged.Subscribe([this](Island) {
            if (reset) reset->GetGameObject()->SetActive(ShowReset());
        }));
    // The panel has had its own Init above before a tree is handed it.
    for (auto& tree : researchContinents)
        if (tree && researchBotton) tree->Init(*researchBotton);
}

void ResearchWindow::GotPriority(Window* loser) {
    // LostPriority leaves the row alone for the reset window, so there is nothing to put back
    // after it.
    if (!dynamic_cast<ResetResearchWindow*>(loser)) SetIndicatorStack();
}

void ResearchWindow::LostPriority(Window* catcher) {
    if (!catcher || catcher == this || dynamic_cast<ResetResearchWindow*>(catcher)) return;
    WindowExec* exec = catcher->Exec();
    const auto* popup = dynamic_cast<const ExecPopup*>(exec);
    const auto* bounce = dynamic_cast<const BouncePopup*>(exec);
    // Both casts give null for a window with another animator or none, and the lab's wallets then
    // stay up.
    if ((popup && popup->NeedUpdateIndicators()) || (bounce && bounce->NeedUpdateIndicators()))
        if (CurrencyIndicators* row = ScreenHelpers::Indicators()) row->SetDefaultStack();
}

void ResearchWindow::AtShow() {
    OnBeginShow.Invoke();
    if (reset) reset->GetGameObject()->SetActive(ShowReset());
    GetGameObject()->SetActive(true);
    // Undoes the drag left from the last visit, so the board opens at its origin.
    if (moovingPart) moovingPart->localPosition = {0, 0, 0};
    SetIndicatorStack();
    if (swipeResearch) swipeResearch->SetEnabled(true);
}

void ResearchWindow::AtClose() {
    GetGameObject()->SetActive(false);
    if (swipeResearch) swipeResearch->SetEnabled(false);
}

void ResearchWindow::SetIndicatorStack() {
    if (CurrencyIndicators* row = ScreenHelpers::Indicators()) row->SetStack(kIndicatorStack);
}

// The HUD row of the place the player goes back to.
void ResearchWindow::BeforeClose() {
    CurrencyIndicators* row = ScreenHelpers::Indicators();
    const LocationsController* locations = LocationsController::Instance();
    // Without a row or a known location the HUD keeps the stack it has.
    if (!row || !locations) return;
    if (MapWindow::mapIsOpen) {
        row->SetMapStack(locations->CurrentIsland());
        return;
    }
    row->SetIslandStack(locations->CurrentIsland());
}

ResearchWindow& ResearchWindow::SetDescriptions(const std::vector<ResearchDescription>& descriptions) {
    if (!researchBotton) return *this;
    for (auto& tree : researchContinents)
        if (tree) tree->SetDescriptions(descriptions, *researchBotton);
    return *this;
}
