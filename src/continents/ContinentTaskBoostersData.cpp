/*
 * Guards the way new entries enter the booster record: null or used-up ones are logged and
 * dropped.
 */
#include "continents/ContinentTaskBoostersData.h"

#include <string>

#include "platform/engine/Log.h"

void ContinentTaskBoostersData::AddBoost(const ContinentTaskBoosterData* entry) {
    if (!entry) {
        engine::Debug::LogError("ContinentTaskBoostersData >>> ContinentTaskBoosterData is null");
        return;
    }
    if (entry->AmountBoosters() <= 0) {
        engine::Debug::LogError(std::string("ContinentTaskBoostersData >>> wrong boosters amount ") + "[" + std::to_string(entry->AmountBoosters()) + "]");
        return;
    }
    // Stores a copy, so the caller's entry need not outlive the call.
    m_BoostersData.push_back(*entry);
}
