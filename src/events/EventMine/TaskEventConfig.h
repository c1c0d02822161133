#pragma once
// The tasks of an event mine: open or upgrade a shaft to a level, then bring every shaft to its
// maximum, and do that within a day and a half of joining (the last two tasks). Each task pays
// its rewards at the end of the event. Read from "Data/EventMine/TaskEventBigConfig.json".
#include <memory>
#include <string>
#include <vector>

#include "world/Rewards/RewardRef.h"

struct RewardEvent {
    RewardRef rewardType;
    int amountReward = 0;
    std::string icon;

    const RewardRef& RewardType() const { return rewardType; }
    int AmountReward() const { return amountReward; }
    const std::string& Icon() const { return icon; }
};

class TaskEventConfig {
public:
    int id = 0;
    // 0-based shaft of the event mine.
    int numberShaft = 0;
    // 0-based level to reach; 0 or less: the shaft is opened.
    int level = 0;
    std::vector<RewardEvent> rewardEvents;

    int Id() const { return id; }
    int NumberShaft() const { return numberShaft; }
    int Level() const { return level; }
    const std::vector<RewardEvent>& RewardEvents() const { return rewardEvents; }
};

class TaskEventBigConfig {
public:
    static constexpr const char* kAssetPath = "Data/EventMine/TaskEventBigConfig.json";

    std::vector<TaskEventConfig> taskEventConfigs;

    const std::vector<TaskEventConfig>& TaskEventConfigs() const { return taskEventConfigs; }
    const TaskEventConfig* GetConfigById(int id) const;
    const TaskEventConfig* GetGonfigByNumberShaft(int numberShaft) const;

    // Saved tasks are matched by position, so a list whose ids do not run 0, 1, 2 … is refused
    // whole (logged, empty list), as is a missing or broken asset.
    static std::shared_ptr<TaskEventBigConfig> Load(const std::string& path = kAssetPath);
    static std::shared_ptr<TaskEventBigConfig> Parse(const std::string& path, const std::string& text);
};
