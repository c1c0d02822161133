#include "ui/Hud/SCPopup.h"

#include "ui/Hud/GUIController.h"
#include "ui/Hud/ToastTween.h"
#include "world/Locations/LocationsController.h"

void SCPopup::ShowPopup(Island island) {
    if (GUIController* gui = GUIController::Instance())
        if (SCPopup* popup = gui->SoftCurrencyPopup()) popup->Show(island);
}

bool SCPopup::IsShowing() const { return GetGameObject() && GetGameObject()->ActiveSelf(); }

void SCPopup::Show(Island island) {
    if (ui::Image* coin = m_IconCoin.Get())
        if (LocationsController* locations = LocationsController::Instance())
            coin->sprite = locations->GetSpriteCurrency(LocationKey(island, Location::Location1));
    _tween = hud::PlayToast(_tween, GetGameObject(), back, scalable, show_time, wait_time);
}

void SCPopup::OnDestroy() {
    if (_tween) _tween->Kill();
}
