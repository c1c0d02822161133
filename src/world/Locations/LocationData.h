#pragma once
// The saved state of one mine location: whether it is opened, whether it was entered since,
// and since when nobody watches it (the start of its passive income).
#include <optional>

#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"
#include "production/ILocationBinded.h"
#include "production/LocationKeys.h"

class LocationData final : public Data, public ILocationBinded {
public:
    LocationData() { SetDefault(); }
    explicit LocationData(const LocationKey& locationKey) : LocationData() { key = locationKey; }
    LocationData(const LocationKey& locationKey, bool isOpened) : LocationData(locationKey) { opened = isOpened; }

    LocationKey Key() const override { return key; }
    Data& SetDefault() override {
        key = LocationKey(Island::Island1, Location::Location1);
        return *this;
    }

    // Stamps the device's local time now: from here on the location earns passively.
    void SetPassive() { becomes_passive_time = SerializedDateTime::Now(); }
    void SetActive() { becomes_passive_time.reset(); }
    bool Active() const { return !becomes_passive_time.has_value(); }

    DATA_RECORD(LocationData, "LocationData", key, becomes_passive_time, opened, m_NotVisited)

    LocationKey key;
    // Empty while the location is the watched, active one.
    std::optional<SerializedDateTime> becomes_passive_time;
    bool opened = false;
    // Opened, and not entered since.
    bool m_NotVisited = false;
};
REGISTER_DATA_RECORD(LocationData);
