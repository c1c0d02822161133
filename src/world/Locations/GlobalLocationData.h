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

    const char* RecordTypeName() const override { return "GlobalLocationData"; }
    void WriteFields(nlohmann::json& out) const override {
        GlobalData<LocationData>::WriteFields(out);
        out["last_opened_location"] = last_opened_location;
    }
    void ReadFields(const nlohmann::json& in) override {
        GlobalData<LocationData>::ReadFields(in);
        if (auto it = in.find("last_opened_location"); it != in.end()) it->get_to(last_opened_location);
    }
    std::unique_ptr<Data> Clone() const override { return std::make_unique<GlobalLocationData>(*this); }

    // Written by the buy operations only.
    LocationKey last_opened_location{Island::Island1, Location::Location1};
};
REGISTER_DATA_RECORD(GlobalLocationData);
