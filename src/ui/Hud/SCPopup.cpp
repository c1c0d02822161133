/*
 * Gives the toast the island's coin picture and plays it.
 */
#include "ui/Hud/SCPopup.h"

#include "ui/Hud/GUIController.h"
#include "world/Locations/LocationsController.h"

void SCPopup::ShowPopup(Island island) {
    if (GUIController* gui = GUIController::Instance())
        if (SCPopup* popup = gui->SoftCurrencyPopup()) popup->Show(island);
}

void SCPopup::Show(Island island) {
    // The island's first location stands for the whole island here. Without a coin image or
    // locations controller the toast still plays, with its picture unchanged.
    if (ui::Image* coin = m_IconCoin.Get())
        if (LocationsController* locations = LocationsController::Instance())
            coin->sprite = locations->GetSpriteCurrency(LocationKey(island, Location::Location1));
    Play(back, scalable, show_time, wait_time);
}
