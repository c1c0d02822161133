/*
 * Fills a lift record either with the first location's defaults or, on prestige, with level 0 at
 * the caller's location.
 */
#include "production/Lift/LiftData.h"

#include "platform/engine/Log.h"

Data& LiftData::SetDefault() {
    ProductionLineData::SetDefault();
    location = LocationKey(Island::Island1, Location::Location1);
    return *this;
}

void LiftData::ResetDataForPrestige(const LocationKey& key) {
    engine::Debug::Log("liftReset");
    location = key;
    level = 0;
    SetDefaultValue();
    characters_customization = std::vector<CharacterData>();
}
