#include "ui/Hud/SecondSoftCurrencyIndicator.h"

#include "world/Locations/LocationsController.h"

void SecondSoftCurrencyIndicator::Init() {
    SoftCurrencyIndicator::Init();
    if (LocationsController* locations = LocationsController::Instance())
        m_Arrived = locations->OnAfterLocationChange().Subscribe([this](const LocationKey& key) {
            if (key.island == island) ShowBalance();
        });
}
