/*
 * Builds the task list out of pooled rows on two levels: the main part keeps a pool of task rows,
 * and each task row keeps its own pool of reward lines. Filling pops rows and remembers them, and
 * OnClose hands them back, reward lines first. A refill of the main part begins with OnClose, so
 * rows from the previous list are reused and not added to. Texts are chosen by reward kind and by
 * the task's place in the list.
 */
#include "screens/EventMine/TaskEventViews.h"

#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "events/EventMine/EventMineController.h"
#include "platform/engine/GameObject.h"
#include "screens/EventMine/EventText.h"
#include "progression/Boosters/BoosterController.h"
#include "shop/ShopController.h"

namespace {
// Gives a pooled row plain scale and a zero local position, whatever it carried from its template
// or its last use.
void Place(engine::GameObject* object) {
    object->localScale = {1, 1, 1};
    object->localPosition = {0, 0, 0};
}
}  // namespace

std::string RewardTask::RewardText(const RewardEvent& rewardEvent) {
    const int amount = rewardEvent.amountReward;
    const int id = rewardEvent.rewardType.ID();
    switch (rewardEvent.rewardType.Type()) {
        case RewardType::Chest: {
            const ShopController* shop = ShopController::Instance();
            const CheastConfig* chest = shop ? shop->FindCheast(id) : nullptr;
            // An unknown chest still shows its amount: 3 of them read as "3 " with an empty name.
            return fmt::format("{0} {1}", amount, chest ? TextLocalizer::Localize(chest->cheastNameLocalization) : std::string());
        }
        case RewardType::Boost: {
            const BoosterController* boosters = BoosterController::Instance();
            auto config = boosters ? boosters->GetConfigByID(id) : nullptr;
            // Unlike a chest, a boost has nothing to show without its config, since both values in
            // its text come from there.
            if (!config) return {};
            return FormatEventText(TextLocalizer::Localize("EventMine_Reward2"), ToString(config->Value()), TextLib::ToHoursTime(config->Time(), true));
        }
        case RewardType::MoneyHard: return FormatEventText(TextLocalizer::Localize("EventMine_Reward1"), amount);
        case RewardType::Research: return fmt::format("{0} {1}", amount, TextLocalizer::Localize("Shop_Subtitle_ResearchPoints"));
        case RewardType::SuperBoost: return fmt::format("{0} {1}", amount, TextLocalizer::Localize("Shop_SecretBoost_Title"));
        case RewardType::PointSeason: return fmt::format("{0} Point season", amount);
        default: return {};
    }
}

void RewardTask::SetRewardTaskPrefab(const RewardEvent& rewardEvent) {
    if (ui::Image* image = icon.Get()) image->sprite = rewardEvent.icon;
    if (ui::Text* line = text.Get()) line->SetText(RewardText(rewardEvent));
}

std::string TaskEventPrefab::Title(const TaskEventConfig& config, int taskCount) {
    // The two tasks at the end of the list: every shaft at its maximum, and that within a day
    // and a half of joining.
    if (taskCount >= 2 && config.id == taskCount - 2) return TextLocalizer::Localize("task/improve_shaft_max");
    // With 12 tasks, id 10 takes the text above and id 11 this one. The check for at least two
    // tasks keeps a count of 0, passed when there is no controller, from matching negative ids.
    if (taskCount >= 2 && config.id == taskCount - 1)
        return FormatEventText(TextLocalizer::Localize("task/complete_all_tasks"), TextLib::ToDaysTime(EventMineController::DayAndHalfInSeconds, true));
    // Shaft and level are stored from 0, so shaft 0 at level 9 reads as shaft 1, level 10.
    return FormatEventText(TextLocalizer::Localize("EventMine_WhereReward"), config.numberShaft + 1, config.level + 1);
}

void TaskEventPrefab::SetTaskEvent(bool isDone, const TaskEventConfig& config) {
    // Made on first use, because a cloned row copies the template reference but not the pool.
    if (!m_Pool && rewardTemplate) m_Pool = std::make_unique<SmartPool<RewardTask>>(rewardTemplate.Get(), parent.Get());
    const TasksEventController* tasks = TasksEventController::Instance();
    const int count = tasks ? static_cast<int>(tasks->BigConfig().TaskEventConfigs().size()) : 0;
    if (ui::Text* title = titleText.Get()) title->SetText(Title(config, count));
    if (ui::Image* back = backGround.Get()) back->sprite = isDone ? openImage : closeImage;
    if (!m_Pool) return;
    for (const RewardEvent& reward : config.rewardEvents) {
        RewardTask* row = m_Pool->Pop();
        if (!row) continue;
        Place(row->GetGameObject());
        row->SetRewardTaskPrefab(reward);
        // Lines are appended without clearing earlier ones, so a row has to go through OnClose
        // before it is filled again.
        m_Rewards.push_back(row);
    }
}

void TaskEventPrefab::OnClose() {
    for (RewardTask* row : m_Rewards)
        if (row && m_Pool) m_Pool->ReturnItemInPull(row);
    m_Rewards.clear();
}

void MainPartTaskEventPrefab::Init() {
    if (!rowTemplate) return;
    smartPool = std::make_unique<SmartPool<TaskEventPrefab>>(rowTemplate.Get(), parent.Get());
    // The remembered rows came from the pool just replaced, so they must not be returned to the
    // new one.
    listPrefabs.clear();
}

void MainPartTaskEventPrefab::SetTasksEventPrefab(const std::vector<TaskEventDescription>& descriptions) {
    if (!smartPool) Init();
    if (!smartPool) return;
    // Returns the rows of the previous list before new ones are popped.
    OnClose();
    for (const TaskEventDescription& description : descriptions) {
        if (!description.Config) continue;
        TaskEventPrefab* row = smartPool->Pop();
        if (!row) continue;
        row->SetTaskEvent(description.Data.IsDone, *description.Config);
        Place(row->GetGameObject());
        listPrefabs.push_back(row);
    }
}

void MainPartTaskEventPrefab::OnClose() {
    for (TaskEventPrefab* row : listPrefabs)
        if (row) {
            // The row empties itself before going back to the pool; otherwise its next task would
            // show these reward lines too.
            row->OnClose();
            if (smartPool) smartPool->ReturnItemInPull(row);
        }
    listPrefabs.clear();
}
