#pragma once
// The task flags of one continent mine, in chain order, and whether its chain was ever
// finished (kept through a restart of the mine).
#include <optional>
#include <vector>

#include "continents/TaskData.h"
#include "production/LocationKeys.h"

class LocationTasksData final : public Data {
public:
    LocationTasksData() { SetDefault(); }
    explicit LocationTasksData(Location location) : m_Location(location) {}
    Data& SetDefault() override {
        m_Tasks.clear();
        m_Location = Location::Location1;
        m_WasCompleted = false;
        return *this;
    }

    bool IsValidIndex(int taskIndex) const { return taskIndex >= 0 && taskIndex < static_cast<int>(m_Tasks.size()); }
    // An invalid index is logged and reads false.
    bool IsTaskCompleted(int taskIndex) const;
    // Marks the task done; the last one done marks the location completed for good.
    void CompleteTask(int taskIndex);
    // Grows the list to `tasksCount`; a smaller count is logged and changes nothing.
    void UpdateTasksCount(int tasksCount);
    std::vector<bool> GetTasksStatuses() const;
    // Nothing when every task is done, or there are none.
    std::optional<int> GetFirstNotCompletedTask() const;
    // Every task open again; WasCompleted stays.
    void Reset();
    void AddTasksData(int count);
    void SetWasCompleted() { m_WasCompleted = true; }
    Location GetLocation() const { return m_Location; }
    bool WasCompleted() const { return m_WasCompleted; }
    int TasksCount() const { return static_cast<int>(m_Tasks.size()); }

    DATA_RECORD(LocationTasksData, "LocationTasksData", m_Tasks, m_Location, m_WasCompleted)

private:
    void LogInvalidIndex(int taskIndex) const;

    std::vector<TaskData> m_Tasks;
    Location m_Location = Location::Location1;
    bool m_WasCompleted = false;
};
