/*
 * Declares the configurators as a small chain: both window-level classes own a
 * TaskViewSettingsConfigurator and feed it the same RewardViewsBuilder. That builder is passed in
 * from outside, so the classes do not depend on where the views come from. Their Configure methods
 * are const and return new settings by value, keeping nothing between calls.
 */
#pragma once
// Builds the settings of the continent task windows from the task table and the saved flags.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "continents/AllMinesTasksConfig.h"
#include "screens/Continents/ContinentTasksSettings.h"

// The mine icon's sprite: "Icons/MineIcons/" + (location number + 1) / 5, locations from 0.
class MineIconLoader {
public:
    static constexpr const char* m_MineIconsPath = "Icons/MineIcons/";
    std::string LoadIcon(const LocationKey& key) const;
};

// The reward views a task shows, built by the game's reward view configurators.
using RewardViewsBuilder = std::function<std::vector<RewardView>(const std::vector<std::shared_ptr<IReward>>&)>;
RewardViewsBuilder GameRewardViews();

// Makes the entry of one task: the completion flag, the condition text and the reward views.
class TaskViewSettingsConfigurator {
public:
    // The keys come in pairs; the AndLevel one is used when the task's level is not 0.
    static constexpr const char* m_ConditionMineAndLevel = "mainland/tasks/task_1";
    static constexpr const char* m_ConditionMine = "mainland/tasks/task_2";
    static constexpr const char* m_ConditionAll = "mainland/tasks/task_3";
    static constexpr const char* m_ConditionLiftAndLevel = "mainland/tasks/task_lift_1";
    static constexpr const char* m_ConditionLift = "mainland/tasks/task_lift_2";
    static constexpr const char* m_ConditionTradeAndLevel = "mainland/tasks/task_trade_1";
    static constexpr const char* m_ConditionTrade = "mainland/tasks/task_trade_2";

    // An empty builder is accepted: tasks then get no reward views, while their condition texts
    // still work.
    explicit TaskViewSettingsConfigurator(RewardViewsBuilder views) : m_Views(std::move(views)) {}
    TaskViewSettings Configure(bool isComplete, const TaskConfig& task) const;
    static std::string GetCondition(const TaskConfig& task);

private:
    RewardViewsBuilder m_Views;
};

class TasksViewSettingsConfigurator {
public:
    static constexpr const char* m_TitleLocolizeKey = "mainland/lvl_manager";
    static constexpr const char* m_AmountWord = "x";

    explicit TasksViewSettingsConfigurator(RewardViewsBuilder views) : m_TaskConfigurator(std::move(views)) {}
    TasksViewSettings Configure(const LocationKey& key, const std::vector<bool>& statuses, const MineTasksConfig& mine, int nextMineIndex,
                                int currentMineIndex, bool hasNextMineData) const;

private:
    TasksWindowTitleSettings ConfigureTitleSettings(const LocationKey& key, const std::vector<TaskViewSettings>& tasks, int nextMineIndex,
                                                    bool hasNextMineData) const;

    MineIconLoader m_MineIconLoader;
    TaskViewSettingsConfigurator m_TaskConfigurator;
};

class AddTaskRewardSettingsConfigurator {
public:
    // Upper limit of the animation's count, however large the reward is.
    static constexpr int m_MaxAmount = 10;

    explicit AddTaskRewardSettingsConfigurator(RewardViewsBuilder views) : m_Views(views), m_TaskConfigurator(std::move(views)) {}
    // Nothing (logged) without a mine or for an index outside its chain.
    std::optional<AddTaskRewardSettings> Configure(const MineTasksConfig* mine, int indexTaskCompleted) const;

private:
    // Must stay declared before m_TaskConfigurator. Members are initialised in declaration order,
    // and the constructor copies the builder here before moving it on; the other way round this
    // copy would be taken from a moved-from function.
    RewardViewsBuilder m_Views;
    TaskViewSettingsConfigurator m_TaskConfigurator;
};
