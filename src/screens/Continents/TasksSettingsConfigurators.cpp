/*
 * Turns task configs and completion flags into plain settings for the task windows.
 * TasksViewSettingsConfigurator makes one entry per task through TaskViewSettingsConfigurator,
 * then builds the title from those finished entries, so the reward views are built once and reused
 * for the summary. AddTaskRewardSettingsConfigurator handles a single completed task and adds the
 * icon and count for its reward animation. Input that does not fit is logged and answered with an
 * empty result, not an exception.
 */
#include "screens/Continents/TasksSettingsConfigurators.h"

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/RewardViewCombiner.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

std::string MineIconLoader::LoadIcon(const LocationKey& key) const {
    // The division drops the remainder, so neighbouring locations share an icon: location 3 gives
    // 4 / 5 = 0, locations 4 to 8 give 1, and location 9 gives 2.
    return std::string(m_MineIconsPath) + std::to_string((static_cast<int>(key.location) + 1) / 5);
}

// The container is looked up when the builder runs, not when it is made, so the builder may be
// created first. Null rewards and rewards without a view are dropped, so the result can be shorter
// than the input and must not be matched to it by index.
RewardViewsBuilder GameRewardViews() {
    return [](const std::vector<std::shared_ptr<IReward>>& rewards) {
        std::vector<RewardView> out;
        auto* views = RewardViewConfiguratorsContainer::Instance();
        for (const auto& reward : rewards)
            if (auto view = views && reward ? views->Configure(*reward) : std::nullopt) out.push_back(std::move(*view));
        return out;
    };
}

TaskViewSettings TaskViewSettingsConfigurator::Configure(bool isComplete, const TaskConfig& task) const {
    return {isComplete, GetCondition(task), m_Views ? m_Views(task.Rewards()) : std::vector<RewardView>{}};
}

std::string TaskViewSettingsConfigurator::GetCondition(const TaskConfig& task) {
    const std::string level = std::to_string(task.Level());
    switch (task.GetTaskType()) {
        case TaskType::All: return TextLocalizer::Localize(m_ConditionAll);
        // The lift and the warehouse have no line number to show.
        case TaskType::Lift:
            return task.Level() != 0 ? CompositeFormat::Format(TextLocalizer::Localize(m_ConditionLiftAndLevel), {level}) : TextLocalizer::Localize(m_ConditionLift);
        case TaskType::Trade:
            return task.Level() != 0 ? CompositeFormat::Format(TextLocalizer::Localize(m_ConditionTradeAndLevel), {level}) : TextLocalizer::Localize(m_ConditionTrade);
        case TaskType::Shaft: break;
    }
    const std::string line = std::to_string(task.LineIndex());
    return task.Level() != 0 ? CompositeFormat::Format(TextLocalizer::Localize(m_ConditionMineAndLevel), {line, level})
                             : CompositeFormat::Format(TextLocalizer::Localize(m_ConditionMine), {line});
}

TasksViewSettings TasksViewSettingsConfigurator::Configure(const LocationKey& key, const std::vector<bool>& statuses, const MineTasksConfig& mine,
                                                           int nextMineIndex, int currentMineIndex, bool hasNextMineData) const {
    // Flags and tasks are paired by index, so a length mismatch would read past the flags or mark
    // the wrong task. The result then keeps only currentMineIndex.
    if (statuses.size() != mine.Tasks().size()) {
        engine::Debug::LogError("TasksViewSettingsConfigurator >> wrong statuses");
        return {{}, {}, currentMineIndex, ""};
    }
    std::vector<TaskViewSettings> tasks;
    for (std::size_t i = 0; i < mine.Tasks().size(); ++i) tasks.push_back(m_TaskConfigurator.Configure(statuses[i], mine.Tasks()[i]));
    // The title reads the tasks' rewards, so it has to be built before the list is moved into the
    // result.
    TasksWindowTitleSettings title = ConfigureTitleSettings(key, tasks, nextMineIndex, hasNextMineData);
    std::string text = CompositeFormat::Format(TextLocalizer::Localize(m_TitleLocolizeKey), {std::to_string(mine.MineIndex())});
    return {std::move(tasks), std::move(title), currentMineIndex, std::move(text)};
}

TasksWindowTitleSettings TasksViewSettingsConfigurator::ConfigureTitleSettings(const LocationKey& key, const std::vector<TaskViewSettings>& tasks,
                                                                               int nextMineIndex, bool hasNextMineData) const {
    std::vector<RewardView> all;
    // Rewards of every task are gathered, completed or not, and go through the combiner as one
    // list.
    for (const auto& task : tasks) all.insert(all.end(), task.Rewards.begin(), task.Rewards.end());
    std::vector<RewardView> combined = RewardViewCombiner().Combine(&all);
    std::vector<RewardView> rewards;
    // Each combined view is rebuilt with m_AmountWord as its third argument; icon, value, types
    // and time carry over.
    for (const auto& view : combined)
        rewards.emplace_back(view.RewardIcon(), view.Value(), m_AmountWord, view.RewardType(), view.RewardSubType(), view.Time());
    // The badge carries the next mine's number on the table's last mine only.
    std::optional<int> badge = hasNextMineData ? std::nullopt : std::optional<int>(nextMineIndex);
    return {m_MineIconLoader.LoadIcon(key), std::move(rewards), badge};
}

std::optional<AddTaskRewardSettings> AddTaskRewardSettingsConfigurator::Configure(const MineTasksConfig* mine, int index) const {
    if (!mine) {
        engine::Debug::LogError("AddTaskRewardSettingsConfigurator >> mine task config is null");
        return std::nullopt;
    }
    if (index < 0 || index >= static_cast<int>(mine->Tasks().size())) {
        engine::Debug::LogError(std::string("AddTaskRewardSettingsConfigurator >> wrong index task completed ") + "[" + std::to_string(index) + "]");
        return std::nullopt;
    }
    const TaskConfig& task = mine->Tasks()[static_cast<std::size_t>(index)];
    Utility::Datas::BigIntegerWrapper blue(0);
    std::shared_ptr<IReward> firstBlue;
    // Only ContinentCurrency rewards of Island::Continent1 are added up. A null reward fails the
    // cast and is skipped like any other kind.
    for (const auto& reward : task.Rewards()) {
        const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
        if (!currency || currency->CurrencyKey() != RewardsConstants::ContinentCurrency || currency->Location().island != Island::Continent1) continue;
        blue += currency->RewardValue();
        // The first match is kept just to supply the icon; the count comes from the whole sum.
        if (!firstBlue) firstBlue = reward;
    }
    RewardGhostsAnimationSettings ghosts;
    if (blue.Sign() != 0 && firstBlue) {
        const auto views = m_Views ? m_Views({firstBlue}) : std::vector<RewardView>{};
        ghosts.Icon = views.empty() ? std::string() : views.front().RewardIcon();
        // The cap is tested on the big number before it is narrowed, since get_si cannot hold
        // every value. A sum of 7 gives 7, a sum of 250 gives 10.
        ghosts.Count = blue > m_MaxAmount ? m_MaxAmount : static_cast<int>(blue.Value().get_si());
    }
    return AddTaskRewardSettings{m_TaskConfigurator.Configure(true, task), ghosts};
}
