#pragma once
// The records the continent task windows are drawn from, built anew for every refresh.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Ease.h"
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

// How the gem icons fly: out to a point around the start, then into the end point. Times
// in seconds; the radius in units of `RewardGhostAnimationConfig::m_UnitPixels`; every time
// and the radius get a random extra of up to `RandomMax`.
struct RewardGhostAnimationConfig {
    static constexpr float m_UnitPixels = 60.f;
    float TimeFirstPhase = 0.5f;
    float TimeSecondPhase = 0.75f;
    tween::Ease FirstPhaseEase = tween::Ease::OutQuad;
    tween::Ease SecondPhaseEase = tween::Ease::OutQuad;
    float Radius = 1.f;
    float RandomMax = 0.1f;
};

// The gem icons that fly up from the task-reward popup.
struct RewardGhostsAnimationSettings {
    std::string Icon;
    int Count = 0;
    RewardGhostAnimationConfig Config;
};

struct AddTaskRewardSettings {
    ::TaskViewSettings TaskViewSettings;
    RewardGhostsAnimationSettings GhostsAnimationSettings;
};
