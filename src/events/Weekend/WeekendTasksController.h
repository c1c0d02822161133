#pragma once
// The weekend pass's point source: while the pass runs, every shaft bought or upgraded and
// every lift or warehouse upgrade on the weekend location checks its task list; each task now
// fulfilled is marked done, once, and pays its points. Stopping resets the progress.
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "continents/ITaskLines.h"
#include "continents/ITaskValidator.h"
#include "continents/LocationChangeListeners.h"
#include "events/Weekend/WeekendTasksConfig.h"
#include "events/Weekend/WeekendTasksDataController.h"

class WeekendTasksController {
public:
    WeekendTasksController(WeekendTasksDataController& data, std::shared_ptr<const WeekendTasksConfig> config, ITaskLines& lines,
                           std::function<LocationKey()> currentLocation, std::function<void(float)> onChangePoint);
    ~WeekendTasksController();

    void Start();
    void Stop();
    // Completes the fulfilled tasks of `type` in list order.
    void TaskProgress(TaskType type);

private:
    std::optional<int> ValidateTaskProgress(TaskType type);
    void CompleteTask(int index);
    const MineTasksConfig* Mine() const;

    WeekendTasksDataController& m_DataController;
    std::shared_ptr<const WeekendTasksConfig> m_WeekendConfig;
    ITaskLines& m_Lines;
    std::function<LocationKey()> m_CurrentLocation;
    std::function<void(float)> OnChangePoint;
    std::unique_ptr<ILocationChangeService> m_LocationChangeService;
    std::map<TaskType, std::unique_ptr<ITaskValidator>> m_ValidatorsTaskProgressMap;
};
