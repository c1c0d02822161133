/*
 * Holds one location's key and prestige level as a data record, which by default is the first
 * location at level 0.
 */
#pragma once
// How many prestiges the player has done at one location.
#include "data/Data.h"
#include "production/GlobalData.h"
#include "production/ILocationBinded.h"
#include "production/LocationKeys.h"

class PresigeData final : public Data, public ILocationBinded {
public:
    PresigeData() { SetDefault(); }
    // The level is taken as given; PrestigeController::Load is what raises a negative one from a
    // save to 0.
    PresigeData(const LocationKey& key, int level) : location(key), prestige_level(level) {}

    LocationKey Key() const override { return location; }
    int PrestigeLevel() const { return prestige_level; }

    // Also run by the default constructor, so it must not rely on earlier values.
    Data& SetDefault() override {
        location = LocationKey(Island::Island1, Location::Location1);
        prestige_level = 0;
        return *this;
    }

    DATA_RECORD(PresigeData, "PresigeData", location, prestige_level)

    LocationKey location{Island::Island1, Location::Location1};
    int prestige_level = 0;
};
REGISTER_DATA_RECORD(PresigeData);
REGISTER_GLOBAL_DATA_RECORD(PresigeData);
