#pragma once
// The locations controller's save record: one record per known location, the active one,
// and the location bought last.
#include "production/GlobalData.h"
#include "world/Locations/LocationData.h"

class GlobalLocationData final : public GlobalData<LocationData> {
public:
    GlobalLocationData() { SetDefault(); }

    // The record added last; null for an empty list.
    LocationData* LastestLocation() { return datas.empty() ? nullptr : &datas.back(); }
    const LocationKey& LastOpenedLocation() const { return last_opened_location; }

    DATA_RECORD_EXTENDS(GlobalLocationData, GlobalData<LocationData>, "GlobalLocationData", last_opened_location)

    // Written by the buy operations only.
    LocationKey last_opened_location{Island::Island1, Location::Location1};
};
REGISTER_DATA_RECORD(GlobalLocationData);
