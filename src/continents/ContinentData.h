#pragma once
// The save record of the continent map: the mine being worked in, the time spent in it, how
// often each mine was started and whether the map is unlocked.
#include <optional>
#include <vector>

#include "data/Data.h"
#include "production/LocationKeys.h"

class CountEntriesLocation final : public Data {
public:
    CountEntriesLocation() { SetDefault(); }
    CountEntriesLocation(LocationKey key, int count) : m_LocationKey(key), m_Count(count) {}
    Data& SetDefault() override {
        m_LocationKey = {};
        m_Count = 0;
        return *this;
    }
    const LocationKey& GetLocationKey() const { return m_LocationKey; }
    int Count() const { return m_Count; }
    void SetCount(int count) { m_Count = count; }

    DATA_RECORD(CountEntriesLocation, "CountEntriesLocation", m_LocationKey, m_Count)

private:
    LocationKey m_LocationKey;
    int m_Count = 0;
};

class ContinentData final : public Data {
public:
    ContinentData() { SetDefault(); }
    Data& SetDefault() override {
        m_CurrentLocation.reset();
        m_TimeAll = 0;
        m_CountStartLocation.clear();
        m_IsOpen = false;
        return *this;
    }

    std::optional<LocationKey> m_CurrentLocation;
    // Seconds spent in the current mine, over all runs of the game.
    int m_TimeAll = 0;
    std::vector<CountEntriesLocation> m_CountStartLocation;
    bool m_IsOpen = false;

    DATA_RECORD(ContinentData, "ContinentData", m_CurrentLocation, m_TimeAll, m_CountStartLocation, m_IsOpen)
};
REGISTER_DATA_RECORD(ContinentData);
