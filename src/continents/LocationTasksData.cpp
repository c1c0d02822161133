/*
 * Keeps the done flags of one mine's task chain and a separate flag that remembers a full
 * completion. The list has to be grown before CompleteTask accepts an index, and Reset reopens the
 * tasks without changing the length of the list.
 */
#include "continents/LocationTasksData.h"

#include <string>

#include "platform/engine/Log.h"

void LocationTasksData::LogInvalidIndex(int taskIndex) const {
    engine::Debug::LogError("LocationTasksData >>> task index is not valid " + std::to_string(taskIndex) + ", " + "count tasks " +
                            std::to_string(m_Tasks.size()) + ", at location " + ToString(m_Location));
}

bool LocationTasksData::IsTaskCompleted(int taskIndex) const {
    if (!IsValidIndex(taskIndex)) {
        LogInvalidIndex(taskIndex);
        return false;
    }
    return m_Tasks[static_cast<std::size_t>(taskIndex)].IsCompletedTask();
}

void LocationTasksData::CompleteTask(int taskIndex) {
    if (!IsValidIndex(taskIndex)) {
        LogInvalidIndex(taskIndex);
        return;
    }
    m_Tasks[static_cast<std::size_t>(taskIndex)].CompleteTask();
    // Tasks may be completed in any order: with three tasks, completing 2 first leaves 0 open and
    // the flag alone; it turns true once 0 and 1 are done too.
    if (!GetFirstNotCompletedTask()) m_WasCompleted = true;
}

void LocationTasksData::UpdateTasksCount(int tasksCount) {
    if (tasksCount < TasksCount()) {
        engine::Debug::LogError(std::string("LocationTasksData >> target tasks count is less current tasks count.") + " current tasks count [" +
                                std::to_string(m_Tasks.size()) + "], current location [" + ToString(m_Location) + "]");
        return;
    }
    // Growing from 3 to 5 appends two tasks and keeps the first three; an equal count appends
    // none. The completed flag is not touched, so a finished chain that grows still counts as
    // completed.
    AddTasksData(tasksCount - TasksCount());
}

std::vector<bool> LocationTasksData::GetTasksStatuses() const {
    std::vector<bool> out;
    out.reserve(m_Tasks.size());
    for (const auto& task : m_Tasks) out.push_back(task.IsCompletedTask());
    return out;
}

std::optional<int> LocationTasksData::GetFirstNotCompletedTask() const {
    for (std::size_t i = 0; i < m_Tasks.size(); ++i)
        if (!m_Tasks[i].IsCompletedTask()) return static_cast<int>(i);
    return std::nullopt;
}

void LocationTasksData::Reset() {
    const std::size_t count = m_Tasks.size();
    m_Tasks.assign(count, TaskData());
}

void LocationTasksData::AddTasksData(int count) {
    for (int i = 0; i < count; ++i) m_Tasks.emplace_back();
}
