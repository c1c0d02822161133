/*
 * Keeps the saved progress as a flat list of island records plus a list of steps. Calls about a
 * mine find the island's record by linear search and pass the location on to it. UpdateTasksCount
 * creates missing records; the other mine calls leave the list as it is and answer false, empty or
 * nothing when the island is unknown. It therefore has to run for a mine before progress there can
 * be stored.
 */
#include "continents/ContinentTasksData.h"

#include <string>

#include "platform/engine/Log.h"

namespace {
void LogMissingIsland(Island island) {
    engine::Debug::LogError("ContinentTasksData >>> IslandTasksData is null, because " + ToString(island));
}
void LogWrongStep(int step) { engine::Debug::LogError("ContinentTasksData >> wrong step " + std::to_string(step)); }
}  // namespace

// Clears before filling, so it also works as a reset of a used record and does not add a second
// Continent1.
Data& ContinentTasksData::SetDefault() {
    m_StartLocation = LocationKey(Island::Continent1, Location::Location1);
    m_IslandsTasksData.clear();
    m_IslandsTasksData.emplace_back(m_StartLocation);
    m_Steps.assign(1, ContinentStepData());
    return *this;
}

// Silent when nothing is found. The pointer leads into the vector, so do not keep it across
// Create, whose append may move the records.
IslandTasksData* ContinentTasksData::GetIslandTasksData(Island island) {
    for (auto& record : m_IslandsTasksData)
        if (record.GetIsland() == island) return &record;
    return nullptr;
}

const IslandTasksData* ContinentTasksData::GetIslandTasksData(Island island) const {
    for (const auto& record : m_IslandsTasksData)
        if (record.GetIsland() == island) return &record;
    return nullptr;
}

// Same search, but a missing island is logged. Meant for calls that expect the record to exist.
const IslandTasksData* ContinentTasksData::FindIsland(const LocationKey& key) const {
    const IslandTasksData* record = GetIslandTasksData(key.island);
    if (!record) LogMissingIsland(key.island);
    return record;
}

IslandTasksData* ContinentTasksData::FindIsland(const LocationKey& key) {
    IslandTasksData* record = GetIslandTasksData(key.island);
    if (!record) LogMissingIsland(key.island);
    return record;
}

// Does not look for an existing record. Call it after a failed search, since with duplicates the
// lookups would keep finding the first.
IslandTasksData& ContinentTasksData::Create(Island island) { return m_IslandsTasksData.emplace_back(island); }

// Uses the silent search because a missing island is normal here: it is how a continent new to the
// save gets its record.
void ContinentTasksData::UpdateTasksCount(const LocationKey& key, int tasksCount) {
    IslandTasksData* record = GetIslandTasksData(key.island);
    if (!record) record = &Create(key.island);
    record->UpdateTasksCount(key.location, tasksCount);
}

bool ContinentTasksData::IsTaskCompleted(const LocationKey& key, int taskIndex) const {
    const IslandTasksData* record = FindIsland(key);
    return record && record->IsTaskCompleted(key.location, taskIndex);
}

void ContinentTasksData::CompleteTask(const LocationKey& key, int taskIndex) {
    if (IslandTasksData* record = FindIsland(key)) record->CompleteTask(key.location, taskIndex);
}

std::vector<bool> ContinentTasksData::GetLocationTasksStatuses(const LocationKey& key) const {
    const IslandTasksData* record = FindIsland(key);
    return record ? record->GetLocationTasksStatuses(key.location) : std::vector<bool>{};
}

// An unknown island also gives nullopt, the same answer the controller reads as a finished chain;
// the logged error tells the two apart.
std::optional<int> ContinentTasksData::GetCurrentTaskIndex(const LocationKey& key) const {
    const IslandTasksData* record = FindIsland(key);
    return record ? record->GetCurrentTaskIndex(key.location) : std::nullopt;
}

bool ContinentTasksData::HasMineData(const LocationKey& key) const {
    const IslandTasksData* record = GetIslandTasksData(key.island);
    return record && record->HasMineData(key.location);
}

// Returns the key it was given, as a yes or no on that one mine; it does not search for another.
std::optional<LocationKey> ContinentTasksData::GetCurrentLocation(const LocationKey& key) const {
    const IslandTasksData* record = GetIslandTasksData(key.island);
    if (record && record->GetFirstNotCompletedLocation(key)) return key;
    return std::nullopt;
}

void ContinentTasksData::ResetLocation(const LocationKey& key) {
    if (IslandTasksData* record = FindIsland(key)) record->ResetLocation(key.location);
}

bool ContinentTasksData::IsLocationWasCompleted(const LocationKey& key) const {
    const IslandTasksData* record = FindIsland(key);
    return record && record->IsLocationWasCompleted(key.location);
}

// A negative step is a caller's mistake and is logged; one past the end is simply not there yet.
bool ContinentTasksData::HasStep(int step) const {
    if (step < 0) {
        LogWrongStep(step);
        return false;
    }
    return step < static_cast<int>(m_Steps.size());
}

// Fills up to the index and leaves existing steps alone: with one step, AddStep(3) appends three
// open ones, making four.
void ContinentTasksData::AddStep(int step) {
    if (step < 0) {
        LogWrongStep(step);
        return;
    }
    while (static_cast<int>(m_Steps.size()) < step + 1) m_Steps.emplace_back();
}

// With steps done, open, open it completes the second and stops.
void ContinentTasksData::CompleteNextStep() {
    for (auto& step : m_Steps)
        if (!step.IsCompletedStep()) {
            step.CompleteStep();
            return;
        }
    // Reached when no step is open: two completed steps become three completed ones.
    m_Steps.emplace_back(true);
}

// Completes the existing steps and, unlike CompleteNextStep, appends none.
void ContinentTasksData::CompleteAllSteps() {
    for (auto& step : m_Steps) step.CompleteStep();
}
