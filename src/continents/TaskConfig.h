#pragma once
// One task of a continent mine: a line to bring to a level (or to its maximum), and the gems
// it pays. Immutable once built.
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "world/Rewards/IReward.h"

// Stored and parsed by name.
enum class TaskType { Shaft = 0, Trade = 1, Lift = 2, All = 3 };

inline std::optional<TaskType> ParseTaskType(std::string_view name) {
    if (name == "Shaft") return TaskType::Shaft;
    if (name == "Trade") return TaskType::Trade;
    if (name == "Lift") return TaskType::Lift;
    if (name == "All") return TaskType::All;
    return std::nullopt;
}

class TaskConfig {
public:
    TaskConfig(int index, TaskType taskType, int lineIndex, int level, bool isMax, std::vector<std::shared_ptr<IReward>> rewards)
        : m_TaskType(taskType), m_LineIndex(lineIndex), m_Level(level), m_Index(index), m_IsMax(isMax), m_Rewards(std::move(rewards)) {}

    TaskType GetTaskType() const { return m_TaskType; }
    // Shaft tasks: the shaft number, counted from 1.
    int LineIndex() const { return m_LineIndex; }
    int Level() const { return m_Level; }
    int Index() const { return m_Index; }
    // The line must reach its maximum level; Level is then ignored.
    bool IsMax() const { return m_IsMax; }
    const std::vector<std::shared_ptr<IReward>>& Rewards() const { return m_Rewards; }

private:
    TaskType m_TaskType;
    int m_LineIndex;
    int m_Level;
    int m_Index;
    bool m_IsMax;
    std::vector<std::shared_ptr<IReward>> m_Rewards;
};
