/*
 * Pays points for weekend tasks as the player's production lines grow. Start hooks listeners to
 * the lines and fills the validators; a change then runs TaskProgress for its type, which
 * alternates between finding the next fulfilled task and completing it. Completion is written to
 * the shared data controller, which the next search reads, so a task is not found twice. Stop ends
 * the listening and clears the progress.
 */
#include "events/Weekend/WeekendTasksController.h"

#include "continents/TaskValidators.h"
#include "platform/engine/Log.h"
#include "world/Rewards/BattlePassPoint.h"

// The data and the lines are held by reference and must outlive this object. Nothing is listened
// to until Start.
WeekendTasksController::WeekendTasksController(WeekendTasksDataController& data, std::shared_ptr<const WeekendTasksConfig> config, ITaskLines& lines,
                                               std::function<LocationKey()> currentLocation, std::function<void(float)> onChangePoint)
    : m_DataController(data),
      m_WeekendConfig(std::move(config)),
      m_Lines(lines),
      m_CurrentLocation(std::move(currentLocation)),
      OnChangePoint(std::move(onChangePoint)) {}

WeekendTasksController::~WeekendTasksController() {
    // The listeners' callbacks hold `this`, so the service is stopped before the object goes away.
    if (m_LocationChangeService) m_LocationChangeService->Stop();
}

void WeekendTasksController::Start() {
    std::vector<std::unique_ptr<ILocationChangeListener>> listeners;
    listeners.push_back(std::make_unique<ShaftLocationChangeListener>(m_Lines, [this] { TaskProgress(TaskType::Shaft); }));
    listeners.push_back(std::make_unique<UpgradeShaftLocationChangeListener>(m_Lines, [this] { TaskProgress(TaskType::Shaft); }));
    listeners.push_back(std::make_unique<UpgradeLiftLocationChangeListener>(m_Lines, [this] { TaskProgress(TaskType::Lift); }));
    listeners.push_back(std::make_unique<UpgradeTradeLocationChangeListener>(m_Lines, [this] { TaskProgress(TaskType::Trade); }));
    // On a repeated Start the old service is stopped before it is replaced, so one change isn't
    // reported by two sets of listeners.
    if (m_LocationChangeService) m_LocationChangeService->Stop();
    m_LocationChangeService = std::make_unique<LocationChangeService>(std::move(listeners));
    m_LocationChangeService->Start();
    m_ValidatorsTaskProgressMap.clear();
    m_ValidatorsTaskProgressMap.emplace(TaskType::Shaft, std::make_unique<ShaftTaskValidator>(m_Lines));
    m_ValidatorsTaskProgressMap.emplace(TaskType::Lift, std::make_unique<LiftTaskValidator>(m_Lines));
    m_ValidatorsTaskProgressMap.emplace(TaskType::Trade, std::make_unique<TradeTaskValidator>(m_Lines));
    // Checks at once, so tasks already fulfilled before the start are paid without waiting for
    // another purchase or upgrade.
    TaskProgress(TaskType::Shaft);
    TaskProgress(TaskType::Lift);
    TaskProgress(TaskType::Trade);
}

// Works without an earlier Start: the service may be null, and the progress of every mine in the
// config is still reset.
void WeekendTasksController::Stop() {
    if (m_LocationChangeService) m_LocationChangeService->Stop();
    if (!m_WeekendConfig) return;
    for (const MineTasksConfig& mine : m_WeekendConfig->MineTasksConfigs()) m_DataController.ResetLocation(mine.GetLocationKey());
}

const MineTasksConfig* WeekendTasksController::Mine() const {
    return m_WeekendConfig ? m_WeekendConfig->GetMineConfigs(m_DataController.GetCurrentLocation()) : nullptr;
}

void WeekendTasksController::TaskProgress(TaskType type) {
    // Each pass completes one task; a task list is finite, so this ends.
    while (auto index = ValidateTaskProgress(type)) CompleteTask(*index);
}

std::optional<int> WeekendTasksController::ValidateTaskProgress(TaskType type) {
    const LocationKey start = m_DataController.GetCurrentLocation();
    const LocationKey current = m_CurrentLocation ? m_CurrentLocation() : LocationKey();
    // Tasks count only while the player is on the weekend island, at the location stored in the
    // progress data.
    if (current.island != Island::WeekendIsland || current.location != start.location) return std::nullopt;
    auto validator = m_ValidatorsTaskProgressMap.find(type);
    if (validator == m_ValidatorsTaskProgressMap.end()) {
        engine::Debug::LogError("WeekendTasksController >> map of validators doesn't contain validator with task type " + std::to_string(static_cast<int>(type)));
        return std::nullopt;
    }
    const MineTasksConfig* mine = Mine();
    if (!mine) return std::nullopt;
    const std::size_t saved = m_DataController.GetStatusesAtLocation(start).size();
    // Takes the first open task of this type or of type All. With task 0 a finished Shaft, 1 an
    // open Lift and 2 an open Shaft, a Shaft check passes over 0 and 1 and decides on 2. Were task
    // 1 of type All, it would decide instead and hold back task 2 until done.
    for (const TaskConfig& task : mine->Tasks()) {
        if (task.GetTaskType() != type && task.GetTaskType() != TaskType::All) continue;
        // Beyond the saved list a task can't be recorded, so it is never offered: it would
        // be found fulfilled again and again.
        if (task.Index() < 0 || static_cast<std::size_t>(task.Index()) >= saved) return std::nullopt;
        if (m_DataController.IsTaskCompleted(start, task.Index())) continue;
        // Only the first open task decides.
        if (task.GetTaskType() == type) return validator->second->ValidateTask(&task) ? std::optional<int>(task.Index()) : std::nullopt;
        // A task of type All needs the consent of every validator, whichever type set off the
        // check.
        for (auto& [kind, check] : m_ValidatorsTaskProgressMap)
            if (!check->ValidateTask(&task)) return std::nullopt;
        return task.Index();
    }
    return std::nullopt;
}

void WeekendTasksController::CompleteTask(int index) {
    const MineTasksConfig* mine = Mine();
    if (!mine || index < 0 || index >= static_cast<int>(mine->Tasks().size())) return;
    const LocationKey key = m_DataController.GetCurrentLocation();
    // A save with fewer tasks than the table can't record this one: it is not paid either,
    // or it would pay again on every check.
    const std::size_t saved = m_DataController.GetStatusesAtLocation(key).size();
    // With 5 saved flags, index 4 is the last that can be recorded and 5 is turned away.
    if (static_cast<std::size_t>(index) >= saved) {
        engine::Debug::LogError("WeekendTasksController >> task " + std::to_string(index) + " is not in the saved list of " + std::to_string(saved));
        return;
    }
    const TaskConfig& task = mine->Tasks()[static_cast<std::size_t>(index)];
    float points = 0;
    // Only the first reward counts, and only if it is a BattlePassPoint. Otherwise the task is
    // still marked done and reports 0 points.
    if (!task.Rewards().empty())
        if (const auto* point = dynamic_cast<const BattlePassPoint*>(task.Rewards().front().get())) points = static_cast<float>(point->Point());
    // Recorded before the points are reported, so a check set off by the callback already sees
    // this task as done and can't pay it again.
    m_DataController.AddProgressLastTask(key, index);
    if (OnChangePoint) OnChangePoint(points);
}
