/*
 * Links the game controllers to the HUD and passes overlay requests on to the panels. The start-up
 * methods publish the instance, subscribe to shortages and sales, and initialise the view; a
 * location change swaps the indicator row. A sale runs from TradeController through FlySaleCoins
 * to the currency counter now shown, whose icon pulses when the flight's callback runs.
 */
#include "ui/Hud/GUIController.h"

#include "production/Trade/TradeController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/FlyCurrency/FlyCurrencyController.h"
#include "world/Locations/LocationsController.h"

MasterFSM::OperationStatus GUIController::PreInit() {
    SetInstance(this);
    if (SpecialNotifyManager* side = notifys.Get()) side->Init();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus GUIController::Initing() {
    // The starting island's row is set here directly, without waiting for a location change.
    if (LocationsController* locations = LocationsController::Instance()) AfterLocationChanged(locations->CurrentKey());
    if (SoftCurrencyController* soft = SoftCurrencyController::Instance())
        m_Shortage = soft->OnShortage.Subscribe([](Island island) { SCPopup::ShowPopup(island); });
    if (TradeController* trade = TradeController::Instance()) m_Sale = trade->OnSell.Subscribe([this](const auto&) { FlySaleCoins(); });
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus GUIController::PostInit() {
    // The game UI gets the camera event's listeners as they are now.
    if (GameUI* view = gameUI.Get()) view->Init(&cameraActive);
    return MasterFSM::kDone;
}

// The row is switched in AfterLocationChanged, so this call has nothing to do.
void GUIController::LocationChanged(const LocationKey&) {}

void GUIController::AfterLocationChanged(const LocationKey& key) {
    GameUI* view = gameUI.Get();
    CurrencyIndicators* row = view ? view->Indicators() : nullptr;
    if (!row) return;
    row->SetIslandStack(key.island);
}

void GUIController::FlySaleCoins() {
    FlyCurrencyController* fly = FlyCurrencyController::Instance();
    GameUI* view = gameUI.Get();
    CurrencyIndicators* row = view ? view->Indicators() : nullptr;
    if (!fly || !row || !m_SaleCoinsStart) return;
    // Taken once and reused by later sales; if the controller gives none, the next sale asks
    // again.
    if (!m_SaleFlight) m_SaleFlight = fly->GetFreeFlyCurrencyTween();
    // The target comes from the row on screen, so with the Island2 stack the coins fly to the
    // SoftSecondIsland counter. With no such counter shown, no coins fly.
    CurrencyIndicator* target = row->GetActiveSoftIndicator();
    if (!target) return;
    ui::Image* icon = target->GetIcon();
    // The counter may be destroyed while the coins are in the air, so the callback holds a
    // reference and checks it.
    engine::Ref<CurrencyIndicator> landed = target;
    static const std::string kNoSprite;
    fly->RunAnimationWorld(icon ? icon->sprite : kNoSprite, m_SaleCoinsStart.Get(), target->GetGameObject(), icon, m_SaleFlight, {0, 0, 0}, false,
                           [landed] {
                               if (CurrencyIndicator* indicator = landed.Get()) indicator->PingIcon();
                           });
}

void GUIController::SetTopPanelOverlay(bool overlay) {
    if (GameUI* ui = GetGameUI())
        if (CurrencyIndicators* row = ui->Indicators()) row->SetOverlay(overlay);
}

void GUIController::SetBottomPanelOverlay(bool overlay, bool needBlock, bool needClose) {
    if (GameUI* ui = GetGameUI())
        if (BottonPanelModul* panel = ui->BottomPanelModule()) panel->SetOverlay(overlay, needBlock, needClose);
}
