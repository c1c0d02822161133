/*
 * Keeps per-island weekend task progress in one record and answers questions about it by
 * LocationKey. Each call picks the island entry by key.island and hands key.location to that
 * entry, which does the task work. Reads go through Find, which logs an unknown island;
 * UpdateTasksCount is the call here that adds a missing island, so it has to run before progress
 * can be stored for that island. Load replaces the whole record.
 */
#include "events/Weekend/WeekendTasksDataController.h"

#include "core/DebugExtension.h"
#include "platform/engine/Log.h"

// Scans the list in order and returns the first match, or null. The pointer leads into the record
// itself, so changes made through it are what GetSave later clones.
IslandTasksData* WeekendTasksData::Island(::Island island) {
    for (auto& record : m_IslandsTasksData)
        if (record.GetIsland() == island) return &record;
    return nullptr;
}

const IslandTasksData* WeekendTasksData::Island(::Island island) const {
    for (const auto& record : m_IslandsTasksData)
        if (record.GetIsland() == island) return &record;
    return nullptr;
}

void WeekendTasksDataController::Load(std::unique_ptr<::Data> data) {
    // The cast gives null both for no data and for a record of another type. Only the second is
    // logged; both end with a default record.
    auto* record = dynamic_cast<WeekendTasksData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    m_TasksData = record ? *record : WeekendTasksData();
}

const IslandTasksData* WeekendTasksDataController::Find(const LocationKey& key) const {
    const IslandTasksData* island = m_TasksData.Island(key.island);
    // Logs but still returns null, so callers must test the result.
    if (!island) engine::Debug::LogError("IslandTasksData is null, because " + ToString(key.island));
    return island;
}

void WeekendTasksDataController::UpdateTasksCount(const LocationKey& key, int count) {
    IslandTasksData* island = m_TasksData.Island(key.island);
    // An entry is appended only after the lookup failed, which keeps one entry per island.
    if (!island) island = &m_TasksData.m_IslandsTasksData.emplace_back(key.island);
    island->UpdateTasksCount(key.location, count);
}

bool WeekendTasksDataController::IsTaskCompleted(const LocationKey& key, int index) const {
    const IslandTasksData* island = Find(key);
    return island && island->IsTaskCompleted(key.location, index);
}

void WeekendTasksDataController::AddProgressLastTask(const LocationKey& key, int index) {
    if (IslandTasksData* island = m_TasksData.Island(key.island)) island->CompleteTask(key.location, index);
    else Find(key);
}

void WeekendTasksDataController::ResetLocation(const LocationKey& key) {
    if (IslandTasksData* island = m_TasksData.Island(key.island)) island->ResetLocation(key.location);
    else Find(key);
}

std::vector<bool> WeekendTasksDataController::GetStatusesAtLocation(const LocationKey& key) const {
    const IslandTasksData* island = Find(key);
    return island ? island->GetLocationTasksStatuses(key.location) : std::vector<bool>{};
}

bool WeekendTasksDataController::IsCompleteAllTasks(const LocationKey& key) const {
    const std::vector<bool> statuses = GetStatusesAtLocation(key);
    // Without this check an unknown island or an empty list would pass the loop and count as
    // complete.
    if (statuses.empty()) return false;
    for (bool done : statuses)
        if (!done) return false;
    return true;
}

// Returns the first mine, in config order, whose location is not completed. If the first two of
// three are completed, the third is returned. The record is asked directly instead of through Find
// because an island without an entry is normal here: it means not started, not an error.
LocationKey WeekendTasksDataController::GetCurrentLocation(const WeekendTasksConfig& config) const {
    for (const MineTasksConfig& mine : config.MineTasksConfigs()) {
        const IslandTasksData* island = m_TasksData.Island(mine.GetLocationKey().island);
        if (!island || !island->IsLocationWasCompleted(mine.GetLocationKey().location)) return mine.GetLocationKey();
    }
    // Reached when the config has no mines or all of them are completed; the caller then gets a
    // default LocationKey.
    engine::Debug::LogError("WeekendTasksDataController >> not found LocationKey");
    return LocationKey();
}
