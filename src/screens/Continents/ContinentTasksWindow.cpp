/*
 * Draws the settings records into the tasks window. Data runs from the window to the title block
 * and the line container, from there to one line per task, and from each line to its reward views.
 * The pointers passed down are read during the call and not kept. Pooled views all go back before
 * a refill, so each refresh replaces the last one. The bottom buttons are set apart from the
 * contents and survive a refresh.
 */
#include "screens/Continents/ContinentTasksWindow.h"

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "screens/Common/WindowClose.h"

void TaskRewardView::SetConfig(const RewardView* rewardView) {
    if (!rewardView) {
        engine::Debug::LogError("TaskRewardView >> reward view is null");
        return;
    }
    if (m_Icon) m_Icon->sprite = rewardView->RewardIcon();
    // The two parts are joined without a space, so a description has to bring its own: "5" and "
    // gems" give "5 gems".
    if (m_Count) m_Count->SetText(rewardView->Value().ToString() + rewardView->Description());
}

void TaskViewLine::SetSettings(const TaskViewSettings* viewSettings) {
    if (!viewSettings) {
        engine::Debug::LogError("TaskViewLine >> view settings is null");
        return;
    }
    // Returning the views first keeps old rewards from staying: going from three rewards to two
    // leaves two shown.
    m_RewardsPool.ReturnAll();
    if (m_RewardsPool.IsReady())
        for (const auto& reward : viewSettings->Rewards) m_RewardsPool.Get()->SetConfig(&reward);
    if (m_ConditionText) m_ConditionText->SetText(viewSettings->Condition);
    if (m_CompleteMark) m_CompleteMark->SetActive(viewSettings->IsCompleted);
    // Both colours are written explicitly, since a pooled line may have drawn a completed task
    // before and an open one now.
    for (auto& image : m_ColorizedElements)
        if (image) image->color = viewSettings->IsCompleted ? m_CompletedColor : m_OpenColor;
}

void TaskLinesContainer::SetSettings(const TasksViewSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("TaskLinesContainer >> tasks view settings is null");
        return;
    }
    m_PoolViewLines.ReturnAll();
    if (!m_PoolViewLines.IsReady()) return;
    for (const auto& task : settings->ViewSettings) m_PoolViewLines.Get()->SetSettings(&task);
}

void TasksTitleBlock::SetSettings(const TasksWindowTitleSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("TasksTitleBlock >> TasksWindowTitleSettings is null");
        return;
    }
    m_RewardsPool.ReturnAll();
    // An empty list is logged, but the icon and the level badge are still updated.
    if (settings->Rewards.empty()) engine::Debug::LogError("TasksTitleBlock >> List is null or empty");
    else if (m_RewardsPool.IsReady())
        for (const auto& reward : settings->Rewards) m_RewardsPool.Get()->SetConfig(&reward);
    if (m_MineIcon) m_MineIcon->sprite = settings->MineIcon;
    if (m_NextLevelObject) m_NextLevelObject->SetActive(settings->NextLevel.has_value());
    if (settings->NextLevel && m_NextLevelText)
        m_NextLevelText->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_LevelKey), {std::to_string(*settings->NextLevel)}));
}

namespace {
// The same buttons serve every opening, so the earlier action is removed first; otherwise one tap
// would run both.
void BindBottomButton(ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action] {
        if (action) action();
    });
}
}  // namespace

// The callbacks decide which buttons show. With a complete action the complete button appears,
// joined by the second enter button if there is an enter action too. Without one only the
// first-enter button shows, and it does nothing when the enter action is also empty.
void TasksBottomBlock::SetButtonsCallback(std::function<void()> completeMineCallback, std::function<void()> enterMineCallback) {
    const bool complete = static_cast<bool>(completeMineCallback);
    const bool enter = static_cast<bool>(enterMineCallback);
    if (m_AlreadyEnterButtonsRoot) m_AlreadyEnterButtonsRoot->SetActive(complete);
    if (m_FirstEnterButton) m_FirstEnterButton->GetGameObject()->SetActive(!complete);
    if (complete) {
        BindBottomButton(m_CompleteMineButton.Get(), completeMineCallback);
        if (m_AlreadyEnterButton) m_AlreadyEnterButton->GetGameObject()->SetActive(enter);
        if (enter) BindBottomButton(m_AlreadyEnterButton.Get(), enterMineCallback);
    } else {
        BindBottomButton(m_FirstEnterButton.Get(), enterMineCallback);
    }
}

void ContinentTasksWindow::Initialize() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

void ContinentTasksWindow::SetSettings(const TasksViewSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("ContinentTasksWindow >> tasks view settings is null");
        return;
    }
    if (m_TaskLinesContainer) m_TaskLinesContainer->SetSettings(settings);
    if (m_TitleBlock) m_TitleBlock->SetSettings(&settings->TitleSettings);
    if (m_TitleText) m_TitleText->SetText(settings->TitleText);
}

void ContinentTasksWindow::SetButtonsCallback(std::function<void()> complete, std::function<void()> enter) {
    if (m_BottomBlock) m_BottomBlock->SetButtonsCallback(std::move(complete), std::move(enter));
}
