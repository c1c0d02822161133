#pragma once
// The records the continent task windows are drawn from, built anew for every refresh.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screens/Effects/RewardGhostAnimationConfig.h"
#include "world/Rewards/Views/RewardView.h"

struct TaskViewSettings {
    bool IsCompleted = false;
    std::string Condition;
    // One per reward of the task, in table order.
    std::vector<RewardView> Rewards;
};

struct TasksWindowTitleSettings {
    std::string MineIcon;
    std::vector<RewardView> Rewards;
    // The level badge; hidden when absent.
    std::optional<int> NextLevel;
};

struct TasksViewSettings {
    std::vector<TaskViewSettings> ViewSettings;
    TasksWindowTitleSettings TitleSettings;
    // The mine's number; carried, not shown.
    int CurrentMineIndex = 0;
    std::string TitleText;
};

// The gem icons that fly up from the task-reward popup; the radius of their flight is in
// units of `AddTaskRewardWindow::kGhostUnitPixels`.
struct RewardGhostsAnimationSettings {
    std::string Icon;
    int Count = 0;
    Tweeners::RewardGhosts::RewardGhostAnimationConfig Config;
};

struct AddTaskRewardSettings {
    ::TaskViewSettings TaskViewSettings;
    RewardGhostsAnimationSettings GhostsAnimationSettings;
};
