#pragma once
// The weekend pass's task progress: completion flags per island, location and task, and the
// weekend location whose tasks count.
#include <vector>

#include "continents/IslandTasksData.h"
#include "data/Data.h"

class WeekendTasksData final : public Data {
public:
    WeekendTasksData() { SetDefault(); }
    Data& SetDefault() override {
        m_StartLocation = LocationKey(Island::WeekendIsland, Location::Location1);
        m_IslandsTasksData.clear();
        m_IslandsTasksData.emplace_back(m_StartLocation);
        return *this;
    }

    IslandTasksData* Island(::Island island);
    const IslandTasksData* Island(::Island island) const;

    std::vector<IslandTasksData> m_IslandsTasksData;
    LocationKey m_StartLocation{::Island::WeekendIsland, Location::Location1};

    DATA_RECORD(WeekendTasksData, "WeekendTasksData", m_IslandsTasksData, m_StartLocation)
};
REGISTER_DATA_RECORD(WeekendTasksData);

// A step of the weekend tasks; kept for the record format, used by nothing.
struct WeekendStepData {
    bool m_IsCompletedStep = false;
    void CompleteStep() { m_IsCompletedStep = true; }
};
