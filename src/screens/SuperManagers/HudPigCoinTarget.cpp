/*
 * Looks up the soft-currency counter by way of the GUI controller, treating a missing link as no
 * target.
 */
#include "screens/SuperManagers/HudPigCoinTarget.h"

#include "ui/Hud/GUIController.h"

bool HudPigCoinTarget::FindCoinTarget(engine::GameObject*& target, ui::Image*& icon) {
    // Cleared first, so a false result leaves both outputs null.
    target = nullptr;
    icon = nullptr;
    GUIController* gui = GUIController::Instance();
    GameUI* view = gui ? gui->GetGameUI() : nullptr;
    CurrencyIndicators* row = view ? view->Indicators() : nullptr;
    CurrencyIndicator* indicator = row ? row->GetActiveSoftIndicator() : nullptr;
    if (!indicator) return false;
    target = indicator->GetGameObject();
    icon = indicator->GetIcon();
    return true;
}
