/*
 * Extends the base indicator with a refresh of balance and icon after each location change that
 * lands on its own island. The subscription is kept in a member.
 */
#include "ui/Hud/SecondSoftCurrencyIndicator.h"

#include "world/Locations/LocationsController.h"

void SecondSoftCurrencyIndicator::Init() {
    SoftCurrencyIndicator::Init();
    ShowIcon();
    if (LocationsController* locations = LocationsController::Instance())
        m_Arrived = locations->OnAfterLocationChange().Subscribe([this](const LocationKey& key) {
            if (key.island != island) return;
            ShowBalance();
            ShowIcon();
        });
}

void SecondSoftCurrencyIndicator::ShowIcon() {
    if (!iconFromIsland) return;
    LocationsController* locations = LocationsController::Instance();
    ui::Image* image = icon.Get();
    if (!locations || !image) return;
    // An empty sprite name leaves the current icon in place instead of blanking it.
    if (std::string sprite = locations->GetSpriteCurrency(island); !sprite.empty()) image->sprite = std::move(sprite);
}
