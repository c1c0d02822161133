#pragma once
// Stands in for the weekend task list until the weekend tasks are built; they replace it. No
// task is ever completed.
#include "battlepass/Points/IWeekendTasks.h"
#include "core/Hollin/ClassInfo.h"

class IWeekendTasksStandin final : public IWeekendTasks {
public:
    void StartTasks() override {}
    void StopTasks() override {}
    engine::Event<int>& OnTaskPoints() override { return m_OnTaskPoints; }

private:
    engine::Event<int> m_OnTaskPoints;
};

HOLLIN_CLASS(IWeekendTasksStandin, .Controller().Implements<IWeekendTasks>());
