/*
 * Fills a fixed set of scene rows from the task list of the weekend mine. Each showing runs
 * Refresh, which joins two sources under the same location key: the task configuration and the
 * list of done flags. Describe turns a task into localised text through Format, and Lines reads
 * the result back from the visible rows. Nothing is cached between refreshes, so a task finished
 * while the window is open is ticked only at the next Refresh.
 */
#include "screens/Weekend/WeekendTasksWindow.h"

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "events/Weekend/WeekendMineController.h"
#include "events/Weekend/WeekendTasks.h"
#include "events/Weekend/WeekendTasksDataController.h"
#include "platform/engine/GameObject.h"
#include "screens/Common/WindowClose.h"
#include "world/Rewards/BattlePassPoint.h"

namespace {
// Replaces every occurrence of {0}, {1} and so on with the value at that index. The search starts
// again from the beginning after each replacement, so a value must not contain its own mark.
std::string Format(const std::string& key, const std::vector<std::string>& values) {
    std::string text = TextLocalizer::Localize(key);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.replace(at, mark.size(), values[i]);
    }
    return text;
}
}  // namespace

void WeekendTasksWindow::AtInit() {
    m_Close = WindowClose::WhileHeld(m_CloseButton, this);
}

void WeekendTasksWindow::AtShow() {
    GetGameObject()->SetActive(true);
    Refresh();
}

std::string WeekendTasksWindow::Describe(const TaskConfig& task) {
    const std::string level = task.IsMax() ? TextLocalizer::Localize("WeekendTask_MaxLevel") : std::to_string(task.Level());
    switch (task.GetTaskType()) {
        // The shaft text takes two values, {0} for the line index and {1} for the level; in the
        // other texts {0} is the level.
        case TaskType::Shaft: return Format("WeekendTask_Shaft", {std::to_string(task.LineIndex()), level});
        case TaskType::Lift: return Format("WeekendTask_Lift", {level});
        case TaskType::Trade: return Format("WeekendTask_Trade", {level});
        case TaskType::All: return Format("WeekendTask_All", {level});
    }
    return {};
}

void WeekendTasksWindow::Refresh() {
    if (m_Title) m_Title->SetText(TextLocalizer::Localize("WeekendTasks_Title"));
    const WeekendTasksConfig* config = nullptr;
    if (auto* tasks = dynamic_cast<WeekendTasks*>(m_Tasks.Get())) config = tasks->Config();
    auto* data = WeekendTasksDataController::Instance();
    const LocationKey key = WeekendMineController::WeekendKey();
    // Without a configuration or an entry for this location `mine` stays null, which hides every
    // row below.
    const MineTasksConfig* mine = config ? config->GetMineConfigs(key) : nullptr;
    const std::vector<bool> done = data ? data->GetStatusesAtLocation(key) : std::vector<bool>{};
    // The scene's rows set the limit: with 8 rows and 5 tasks the last 3 rows are hidden, and with
    // 10 tasks the last 2 are not listed.
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        Row& row = m_Rows[i];
        const bool shown = mine && i < mine->Tasks().size();
        if (row.m_Text) row.m_Text->GetGameObject()->SetActive(shown);
        if (row.m_Points) row.m_Points->GetGameObject()->SetActive(shown);
        // The flags may be fewer than the tasks, as when there is no data controller; a task
        // without a flag counts as not done.
        if (row.m_Check) row.m_Check->GetGameObject()->SetActive(shown && i < done.size() && done[i]);
        if (!shown) continue;
        const TaskConfig& task = mine->Tasks()[i];
        if (row.m_Text) row.m_Text->SetText(Describe(task));
        // Only the first reward is looked at; a task with no rewards, or with another kind in
        // front, shows "+0".
        int points = 0;
        if (!task.Rewards().empty())
            if (const auto* point = dynamic_cast<const BattlePassPoint*>(task.Rewards().front().get())) points = point->Point();
        if (row.m_Points) row.m_Points->SetText("+" + std::to_string(points));
    }
}

std::vector<std::string> WeekendTasksWindow::Lines() const {
    std::vector<std::string> lines;
    // A row's own active flag, set by Refresh, decides whether it counts, so texts left in hidden
    // rows are skipped.
    for (const Row& row : m_Rows)
        if (row.m_Text && row.m_Text->GetGameObject()->ActiveSelf()) lines.push_back(row.m_Text->GetText());
    return lines;
}
