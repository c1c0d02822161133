#pragma once
// Whether a task's line has reached the task's level.
class TaskConfig;

class ITaskValidator {
public:
    virtual ~ITaskValidator() = default;
    virtual bool ValidateTask(const TaskConfig* task) = 0;
};
