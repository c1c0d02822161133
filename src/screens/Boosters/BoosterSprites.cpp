/*
 * Chooses the coin picture for instant cash: the location's configured sprite if its file
 * resolves, else a numbered island coin, else a fixed picture.
 */
#include "screens/Boosters/BoosterSprites.h"

#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "production/Locations.h"
#include "world/Locations/LocationsController.h"

namespace {
// The empty name and the path check come first, so a bad configured name never reaches the
// resource lookup.
bool HasSprite(const std::string& name) {
    return !name.empty() && engine::IsSafeRelativePath(name) && engine::Resources::Resolve("Sprites/" + name + ".png").has_value();
}
}  // namespace

std::string BoosterSprites::InstantCashCurrency() {
    if (auto* locations = LocationsController::Instance()) {
        const std::string configured = locations->GetCurrentSpriteCurrencyInstantCash();
        if (HasSprite(configured)) return configured;
    }
    const Island island = Locations::Current().island;
    const int index = static_cast<int>(island);
    // Island values 0 to 5 give the suffixes 1 to 6; any other value falls through to the fixed
    // picture.
    if (index >= 0 && index < 6) return "icon_soft_island" + std::to_string(index + 1);
    return "booster_instant";
}
