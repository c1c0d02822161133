/*
 * Keeps the task records of one island in a flat list and routes calls to the record whose
 * location matches. UpdateTasksCount creates a missing record, so for a new mine it has to come
 * before CompleteTask. Other calls on a missing record change nothing: some log an error, while
 * the yes/no queries and the reset stay silent.
 */
#include "continents/IslandTasksData.h"

#include "platform/engine/Log.h"

IslandTasksData::IslandTasksData(const LocationKey& key) : m_Island(key.island) { m_LocationsTasksData.emplace_back(key.location); }

// The pointer leads into the vector, so creating another record can reallocate the storage and
// leave it dangling; use it at once and do not store it.
LocationTasksData* IslandTasksData::GetLocationTasksData(Location location) {
    for (auto& record : m_LocationsTasksData)
        if (record.GetLocation() == location) return &record;
    return nullptr;
}

const LocationTasksData* IslandTasksData::GetLocationTasksData(Location location) const {
    for (const auto& record : m_LocationsTasksData)
        if (record.GetLocation() == location) return &record;
    return nullptr;
}

// Appends without looking for an existing record of the location. A duplicate would stay hidden
// behind the first match, so callers look first.
LocationTasksData& IslandTasksData::CreateLocationTasksData(Location location) { return m_LocationsTasksData.emplace_back(location); }

void IslandTasksData::LogMissing(Location location) const {
    engine::Debug::LogError("IslandTasksData >> LocationTasksData is null, because location " + ToString(location));
}

void IslandTasksData::UpdateTasksCount(Location location, int tasksCount) {
    LocationTasksData* record = GetLocationTasksData(location);
    if (!record) record = &CreateLocationTasksData(location);
    record->UpdateTasksCount(tasksCount);
}

bool IslandTasksData::IsTaskCompleted(Location location, int taskIndex) const {
    const LocationTasksData* record = GetLocationTasksData(location);
    return record && record->IsTaskCompleted(taskIndex);
}

void IslandTasksData::CompleteTask(Location location, int taskIndex) {
    LocationTasksData* record = GetLocationTasksData(location);
    if (!record) {
        LogMissing(location);
        return;
    }
    record->CompleteTask(taskIndex);
}

std::vector<bool> IslandTasksData::GetLocationTasksStatuses(Location location) const {
    const LocationTasksData* record = GetLocationTasksData(location);
    if (!record) {
        LogMissing(location);
        return {};
    }
    return record->GetTasksStatuses();
}

std::optional<int> IslandTasksData::GetCurrentTaskIndex(Location location) const {
    const LocationTasksData* record = GetLocationTasksData(location);
    if (!record) {
        LogMissing(location);
        return std::nullopt;
    }
    return record->GetFirstNotCompletedTask();
}

// The lasting completed flag is tested, not the open tasks: a mine finished once and then reset
// still gives nothing.
std::optional<Location> IslandTasksData::GetFirstNotCompletedLocation(const LocationKey& key) const {
    const LocationTasksData* record = GetLocationTasksData(key.location);
    if (record && !record->WasCompleted()) return key.location;
    return std::nullopt;
}

void IslandTasksData::ResetLocation(Location location) {
    if (LocationTasksData* record = GetLocationTasksData(location)) record->Reset();
}

bool IslandTasksData::IsLocationWasCompleted(Location location) const {
    const LocationTasksData* record = GetLocationTasksData(location);
    return record && record->WasCompleted();
}
