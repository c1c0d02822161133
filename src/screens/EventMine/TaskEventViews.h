#pragma once
// The task list of the open-event window: one row per task of the running event, shaded by
// whether it is done, with one line per reward; and the reward cell of the reward window.
#include <memory>
#include <string>
#include <vector>

#include "core/IPoolReturner.h"
#include "core/SmartPool.h"
#include "events/EventMine/TaskEventConfig.h"
#include "events/EventMine/TasksEventController.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RewardTask final : public engine::Component, public IPoolReturner {
public:
    ENGINE_CLONEABLE(RewardTask)
    RewardTask() = default;
    RewardTask(const RewardTask& other) : engine::Component(other), IPoolReturner(), icon(other.icon), text(other.text) {}

    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> text;

    void SetRewardTaskPrefab(const RewardEvent& rewardEvent);
    // The line a reward reads with, by its kind; empty for a kind the list does not name.
    static std::string RewardText(const RewardEvent& rewardEvent);

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(icon);
        map.Remap(text);
    }
};

class TaskEventPrefab final : public engine::Component, public IPoolReturner {
public:
    ENGINE_CLONEABLE(TaskEventPrefab)
    TaskEventPrefab() = default;
    TaskEventPrefab(const TaskEventPrefab& other)
        : engine::Component(other),
          IPoolReturner(),
          rewardTemplate(other.rewardTemplate),
          parent(other.parent),
          backGround(other.backGround),
          titleText(other.titleText),
          closeImage(other.closeImage),
          openImage(other.openImage) {}

    // ---- set in the scene ----
    engine::Ref<RewardTask> rewardTemplate;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<ui::Image> backGround;
    engine::Ref<ui::Text> titleText;
    std::string closeImage;
    std::string openImage;

    void SetTaskEvent(bool isDone, const TaskEventConfig& config);
    void OnClose();
    // The title of a task: its shaft and level counted from 1, or the two special tasks' texts.
    static std::string Title(const TaskEventConfig& config, int taskCount);
    const std::vector<RewardTask*>& Rewards() const { return m_Rewards; }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(rewardTemplate);
        map.Remap(parent);
        map.Remap(backGround);
        map.Remap(titleText);
    }

private:
    std::unique_ptr<SmartPool<RewardTask>> m_Pool;
    std::vector<RewardTask*> m_Rewards;
};

class MainPartTaskEventPrefab final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<TaskEventPrefab> rowTemplate;
    engine::Ref<engine::GameObject> parent;

    void Init();
    void SetTasksEventPrefab(const std::vector<TaskEventDescription>& descriptions);
    void OnClose();
    const std::vector<TaskEventPrefab*>& Rows() const { return listPrefabs; }

private:
    std::unique_ptr<SmartPool<TaskEventPrefab>> smartPool;
    std::vector<TaskEventPrefab*> listPrefabs;
};

class RewardEventItem final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> amountText;

    void SetItem(const std::string& sprite, int amount) {
        if (ui::Image* image = icon.Get()) image->sprite = sprite;
        if (ui::Text* text = amountText.Get()) text->SetText(std::to_string(amount));
    }
};
