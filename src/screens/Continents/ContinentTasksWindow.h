#pragma once
// The tasks window of a continent mine: its tasks with their conditions, rewards and marks, a
// title block with the mine's icon and the chain's summed rewards, and a bottom block with the
// complete-mine and enter-mine buttons.
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Common/ViewPool.h"
#include "screens/Continents/ContinentTasksSettings.h"
#include "ui/Windows/Window.h"

// One reward of a task: its icon and its amount.
class TaskRewardView final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_Count;

    void SetConfig(const RewardView* rewardView);
    ui::Image* IconRoot() const { return m_Icon.Get(); }
};

// One task: condition, rewards, the done mark and the colours of done and open tasks.
class TaskViewLine final : public engine::Component {
public:
    engine::Ref<ui::Text> m_ConditionText;
    engine::Ref<engine::GameObject> m_CompleteMark;
    std::vector<engine::Ref<ui::Image>> m_ColorizedElements;
    ui::Color m_OpenColor{0.96f, 0.93f, 0.84f, 1};
    ui::Color m_CompletedColor{0.78f, 0.92f, 0.7f, 1};
    ViewPool<TaskRewardView> m_RewardsPool;

    void SetSettings(const TaskViewSettings* viewSettings);
    std::vector<TaskRewardView*> TaskViewLines() const { return m_RewardsPool.Shown(); }
};

class TaskLinesContainer final : public engine::Component {
public:
    ViewPool<TaskViewLine> m_PoolViewLines;

    void SetSettings(const TasksViewSettings* settings);
    std::vector<TaskViewLine*> Lines() const { return m_PoolViewLines.Shown(); }
};

class TasksTitleBlock final : public engine::Component {
public:
    static constexpr const char* m_LevelKey = "lvl_short";
    ViewPool<TaskRewardView> m_RewardsPool;
    engine::Ref<ui::Image> m_MineIcon;
    engine::Ref<engine::GameObject> m_NextLevelObject;
    engine::Ref<ui::Text> m_NextLevelText;

    void SetSettings(const TasksWindowTitleSettings* settings);
};

class TasksBottomBlock final : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_AlreadyEnterButtonsRoot;
    engine::Ref<ui::Button> m_CompleteMineButton, m_AlreadyEnterButton, m_FirstEnterButton;

    void SetButtonsCallback(std::function<void()> completeMineCallback, std::function<void()> enterMineCallback);
};

class ContinentTasksWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<TaskLinesContainer> m_TaskLinesContainer;
    engine::Ref<TasksBottomBlock> m_BottomBlock;
    engine::Ref<TasksTitleBlock> m_TitleBlock;
    engine::Ref<ui::Text> m_TitleText;

    void Initialize();
    void SetSettings(const TasksViewSettings* settings);
    void SetButtonsCallback(std::function<void()> complete, std::function<void()> enter);
};
