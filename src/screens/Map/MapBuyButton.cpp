/*
 * Gives the button's coin the currency sprite of the location, or leaves it unchanged while there
 * is no locations controller.
 */
#include "screens/Map/MapBuyButton.h"

#include "world/Locations/LocationsController.h"

namespace Windows::Map {

void MapBuyButton::SetCoinSprite(const LocationKey& key) {
    if (!coin_img) return;
    if (const LocationsController* locations = LocationsController::Instance()) coin_img->sprite = locations->GetSpriteCurrency(key);
}

}  // namespace Windows::Map
