#pragma once
// What the continent tasks controller shows through the continent windows.
#include <functional>

#include "production/LocationKeys.h"

class AllMinesTasksConfig;
class ContinentTasksDataController;

class IContinentTasksView {
public:
    virtual ~IContinentTasksView() = default;
    // The task-info button of a continent mine, shown or hidden.
    virtual void EnableTasks() = 0;
    virtual void DisableTasks() = 0;
    // Redraws the tasks window for the mine at `key`.
    virtual void UpdateView(const ContinentTasksDataController& dataController, const AllMinesTasksConfig& config, const LocationKey& key) = 0;
    // The task-reward popup for the task just completed.
    virtual void CompleteTask(int lastCompletedTask, const AllMinesTasksConfig& config, const LocationKey& key) = 0;
    // The mine-completed window; its complete button runs `completeCallback`, `sendLog` runs at once.
    virtual void CompleteMine(std::function<void()> completeCallback, std::function<void()> sendLog) = 0;
};
