#pragma once
// The save record of the continent task chains: per island, per mine, per task, and the
// collected theme steps. Records are only ever appended, so a mine keeps its place for good.
#include <optional>
#include <vector>

#include "continents/ContinentStepData.h"
#include "continents/IslandTasksData.h"

class ContinentTasksData final : public Data {
public:
    ContinentTasksData() { SetDefault(); }
    // Continent1 holding Location1 without tasks, and one step not collected.
    Data& SetDefault() override;

    IslandTasksData* GetIslandTasksData(Island island);
    const IslandTasksData* GetIslandTasksData(Island island) const;
    IslandTasksData& Create(Island island);
    void UpdateTasksCount(const LocationKey& key, int tasksCount);
    bool IsTaskCompleted(const LocationKey& key, int taskIndex) const;
    void CompleteTask(const LocationKey& key, int taskIndex);
    std::vector<bool> GetLocationTasksStatuses(const LocationKey& key) const;
    std::optional<int> GetCurrentTaskIndex(const LocationKey& key) const;
    bool HasMineData(const LocationKey& key) const;
    // The key while its mine has a record whose chain was never finished.
    std::optional<LocationKey> GetCurrentLocation(const LocationKey& key) const;
    void ResetLocation(const LocationKey& key);
    bool IsLocationWasCompleted(const LocationKey& key) const;

    const std::vector<ContinentStepData>& GetSteps() const { return m_Steps; }
    bool HasStep(int step) const;
    // Appends steps until `step` exists.
    void AddStep(int step);
    // Collects the first open step; with none open, appends one collected.
    void CompleteNextStep();
    void CompleteAllSteps();

    DATA_RECORD(ContinentTasksData, "ContinentTasksData", m_IslandsTasksData, m_Steps, m_StartLocation)

private:
    const IslandTasksData* FindIsland(const LocationKey& key) const;
    IslandTasksData* FindIsland(const LocationKey& key);

    std::vector<IslandTasksData> m_IslandsTasksData;
    std::vector<ContinentStepData> m_Steps;
    LocationKey m_StartLocation{Island::Continent1, Location::Location1};
};
REGISTER_DATA_RECORD(ContinentTasksData);
