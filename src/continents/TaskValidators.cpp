/*
 * Compares a line's current level with the level a task asks for; each validator logs a null task
 * and refuses it, then measures against Target.
 */
#include "continents/TaskValidators.h"

#include <string>

#include "continents/TaskConfig.h"
#include "platform/engine/Log.h"

namespace {
int Target(const TaskConfig& task, int maxLevel) { return task.IsMax() ? maxLevel : task.Level(); }
}  // namespace

bool ShaftTaskValidator::ValidateTask(const TaskConfig* task) {
    if (!task) {
        engine::Debug::LogError("ShaftTaskValidator >> task config is null");
        return false;
    }
    if (task->GetTaskType() != TaskType::All) return ValidateShaft(task->LineIndex(), *task);
    // Counting to MaxShaftsCount, not ShaftsCount, makes a shaft not opened yet fail the whole
    // task; the first failure ends the loop.
    for (int n = 1; n <= m_Lines.MaxShaftsCount(); ++n)
        if (!ValidateShaft(n, *task)) return false;
    return true;
}

bool ShaftTaskValidator::ValidateShaft(int n, const TaskConfig& task) const {
    if (n < 0) {
        engine::Debug::LogError("ShaftTaskValidator >> wrong mine index " + std::to_string(n));
        return false;
    }
    // Shaft 0 and shafts beyond the count are refused before ShaftActive and ShaftLevel are asked,
    // so those get numbers from 1 to ShaftsCount.
    if (n == 0 || n > m_Lines.ShaftsCount() || !m_Lines.ShaftActive(n)) return false;
    return m_Lines.ShaftLevel(n) >= Target(task, m_Lines.ShaftMaxLevel(n));
}

bool LiftTaskValidator::ValidateTask(const TaskConfig* task) {
    if (!task) {
        engine::Debug::LogError("LiftTaskValidator >> task config is null");
        return false;
    }
    return m_Lines.LiftLevel() >= Target(*task, m_Lines.LiftMaxLevel());
}

bool TradeTaskValidator::ValidateTask(const TaskConfig* task) {
    if (!task) {
        engine::Debug::LogError("TradeTaskValidator >> task config is null");
        return false;
    }
    return m_Lines.TradeLevel() >= Target(*task, m_Lines.TradeMaxLevel());
}
