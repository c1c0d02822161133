#pragma once
// The task records of the mines of one continent island, in the order they were created.
#include <optional>
#include <vector>

#include "continents/LocationTasksData.h"

class IslandTasksData final : public Data {
public:
    IslandTasksData() { SetDefault(); }
    explicit IslandTasksData(Island island) : m_Island(island) {}
    // The key's island with one record for the key's location.
    explicit IslandTasksData(const LocationKey& key);
    Data& SetDefault() override {
        m_LocationsTasksData.clear();
        m_Island = Island::Continent1;
        return *this;
    }

    LocationTasksData* GetLocationTasksData(Location location);
    const LocationTasksData* GetLocationTasksData(Location location) const;
    LocationTasksData& CreateLocationTasksData(Location location);
    void UpdateTasksCount(Location location, int tasksCount);
    bool IsTaskCompleted(Location location, int taskIndex) const;
    void CompleteTask(Location location, int taskIndex);
    std::vector<bool> GetLocationTasksStatuses(Location location) const;
    std::optional<int> GetCurrentTaskIndex(Location location) const;
    bool HasMineData(Location location) const { return GetLocationTasksData(location) != nullptr; }
    // The key's location while its record exists and is not completed.
    std::optional<Location> GetFirstNotCompletedLocation(const LocationKey& key) const;
    void ResetLocation(Location location);
    bool IsLocationWasCompleted(Location location) const;
    Island GetIsland() const { return m_Island; }

    DATA_RECORD(IslandTasksData, "IslandTasksData", m_LocationsTasksData, m_Island)

private:
    void LogMissing(Location location) const;

    std::vector<LocationTasksData> m_LocationsTasksData;
    Island m_Island = Island::Continent1;
};
