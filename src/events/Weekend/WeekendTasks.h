#pragma once
// The weekend tasks as the weekend pass drives them: the task lists are loaded and their
// saved progress sized when the pass starts, the task controller listens while it runs and
// the progress is reset when it ends.
#include <memory>

#include "battlepass/Points/IWeekendTasks.h"
#include "continents/ITaskLines.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "events/Weekend/WeekendTasksConfig.h"
#include "events/Weekend/WeekendTasksController.h"

class WeekendTasks final : public IWeekendTasks, public Hollin::Injectable {
public:
    WeekendTasks();
    ~WeekendTasks() override;

    void StartTasks() override;
    void StopTasks() override;
    engine::Event<int>& OnTaskPoints() override { return m_OnTaskPoints; }

    // In place of the scene's (tests).
    void Set(WeekendTasksDataController* data, std::shared_ptr<const WeekendTasksConfig> config, ITaskLines* lines,
             std::function<LocationKey()> currentLocation);
    // The task lists, loaded on first use; null (logged) without the table.
    const WeekendTasksConfig* Config();

private:
    bool Build();

    WeekendTasksDataController* m_Data = nullptr;
    std::shared_ptr<const WeekendTasksConfig> m_Config;
    ITaskLines* m_Lines = nullptr;
    std::unique_ptr<ITaskLines> m_OwnLines;
    std::function<LocationKey()> m_CurrentLocation;
    std::unique_ptr<WeekendTasksController> m_Controller;
    engine::Event<int> m_OnTaskPoints;
    // Where the task lists are read from when none were given.
    Hollin::InjectOptional<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
};

HOLLIN_CLASS(WeekendTasks, .Controller().Implements<IWeekendTasks>());
