#pragma once
// The validators of the three kinds of line. The target is the task's level, or the line's
// maximum when the task asks for it.
#include "continents/ITaskLines.h"
#include "continents/ITaskValidator.h"

class ShaftTaskValidator final : public ITaskValidator {
public:
    explicit ShaftTaskValidator(ITaskLines& lines) : m_Lines(lines) {}
    // One shaft for a shaft task; every shaft a location can hold for an All task.
    bool ValidateTask(const TaskConfig* task) override;
    // Shaft n (from 1) is bought and at the task's level.
    bool ValidateShaft(int n, const TaskConfig& task) const;

private:
    ITaskLines& m_Lines;
};

class LiftTaskValidator final : public ITaskValidator {
public:
    explicit LiftTaskValidator(ITaskLines& lines) : m_Lines(lines) {}
    bool ValidateTask(const TaskConfig* task) override;

private:
    ITaskLines& m_Lines;
};

class TradeTaskValidator final : public ITaskValidator {
public:
    explicit TradeTaskValidator(ITaskLines& lines) : m_Lines(lines) {}
    bool ValidateTask(const TaskConfig* task) override;

private:
    ITaskLines& m_Lines;
};
