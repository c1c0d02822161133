/*
 * Answers questions about task progress on the continent mines by combining one owned progress
 * record with the task table passed in by the caller. Changes are forwarded to the record, and the
 * first open task index decides which task AddProgressLastTask completes. Load replaces the whole
 * record, so references taken from Record() or GetSteps() must not be kept across it.
 */
#include "continents/ContinentTasksDataController.h"

#include <string>

#include "platform/engine/Log.h"

ContinentTasksDataController::ContinentTasksDataController() : m_Data(std::make_unique<ContinentTasksData>()) {}

bool ContinentTasksDataController::IsCompleteAllTasks(const LocationKey& key) const {
    const std::vector<bool> statuses = m_Data->GetLocationTasksStatuses(key);
    // An empty list would pass the loop below and read as finished, so it is refused first.
    if (statuses.empty()) return false;
    for (bool done : statuses)
        if (!done) return false;
    return true;
}

LocationKey ContinentTasksDataController::GetCurrentLocation(const AllMinesTasksConfig& config) const {
    for (const auto& mine : config.MineTasksConfigs())
        if (m_Data->GetCurrentLocation(mine.GetLocationKey())) return mine.GetLocationKey();
    engine::Debug::LogError("ContinentTasksDataController >>> not found LocationKey");
    return LocationKey(Island::Island1, Location::Location1);
}

bool ContinentTasksDataController::LocalizationIsCompleted(const LocationKey& key) const { return !m_Data->GetCurrentTaskIndex(key).has_value(); }

void ContinentTasksDataController::AddProgressLastTask(const LocationKey& key) {
    const std::optional<int> index = m_Data->GetCurrentTaskIndex(key);
    if (!index) {
        engine::Debug::LogError("ContinentTasksDataController >> couldn't find last task index");
        return;
    }
    m_Data->CompleteTask(key, *index);
}

bool ContinentTasksDataController::GetStepStatus(int step) {
    if (step < 0) {
        engine::Debug::LogError("ContinentTasksData >> wrong step " + std::to_string(step));
        return false;
    }
    // The indexing below needs the step to exist, so asking about a new step changes the record.
    if (!m_Data->HasStep(step)) m_Data->AddStep(step);
    return m_Data->GetSteps()[static_cast<std::size_t>(step)].IsCompletedStep();
}

void ContinentTasksDataController::Load(std::unique_ptr<Data> data) {
    // The type is tested before ownership moves: a record of another type stays with `data` and is
    // freed there. Null data gives defaults without an error.
    auto* record = dynamic_cast<ContinentTasksData*>(data.get());
    if (data && !record) engine::Debug::LogError(std::string("ContinentTasksDataController >>> unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<ContinentTasksData>();
    }
}

MasterFSM::OperationStatus ContinentTasksDataController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}
