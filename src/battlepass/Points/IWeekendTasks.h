#pragma once
// The weekend task list as the weekend pass uses it: started with a run, stopped (and its
// progress reset) at the end, reporting the points of each completed task.
#include "platform/engine/Event.h"

class IWeekendTasks {
public:
    virtual ~IWeekendTasks() = default;
    virtual void StartTasks() = 0;
    virtual void StopTasks() = 0;
    virtual engine::Event<int>& OnTaskPoints() = 0;
};
