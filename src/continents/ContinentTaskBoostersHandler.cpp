/*
 * Keeps booster entries keyed by mine and multiplier. CollectReward adds uses, GetBoostForLocation
 * sums the multipliers that still have uses, and CompleteLocation takes one use from each entry of
 * the mine. All three work on the one record that Load replaces.
 */
#include "continents/ContinentTaskBoostersHandler.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "world/Rewards/ContinentTaskBoosterReward.h"

ContinentTaskBoostersHandler::ContinentTaskBoostersHandler() : m_Data(std::make_unique<ContinentTaskBoostersData>()) {}

int ContinentTaskBoostersHandler::GetBoostForLocation(const LocationKey& key) const {
    int sum = 0;
    for (const auto& entry : m_Data->BoostersData())
        if (entry.GetLocationKey() == key && entry.AmountBoosters() > 0) sum += entry.RewardMultiplier();
    // Multipliers add up: active entries of 2 and 3 give 5, not 6. No active entry gives 1, so the
    // result can be multiplied in directly.
    return sum < 2 ? 1 : sum;
}

// Entries of one mine run down side by side. With a 2 that has one use and a 3 that has four, the
// boost drops from 5 to 3 after one completion. The floor of 0 keeps spent entries from going
// negative.
void ContinentTaskBoostersHandler::CompleteLocation(const LocationKey& key) {
    for (auto& entry : m_Data->BoostersData())
        if (entry.GetLocationKey() == key) entry.SetAmountBoosters(std::max(0, entry.AmountBoosters() - 1));
}

const std::type_info& ContinentTaskBoostersHandler::GetRewardType() const { return typeid(ContinentTaskBoosterReward); }

bool ContinentTaskBoostersHandler::CollectReward(const IReward* reward) {
    const auto* booster = dynamic_cast<const ContinentTaskBoosterReward*>(reward);
    if (!booster) {
        engine::Debug::LogError(std::string("ContinentTaskBoostersHandler >>> type of reward is not valid [") +
                                (reward ? typeid(*reward).name() : "null") + "]");
        return false;
    }
    // Checked here because AddBoost tests only the number of uses.
    if (booster->BoostMultiplier() <= 0) {
        engine::Debug::LogError(std::string("ContinentTaskBoosterData >>> wrong boost multiplier ") + "[" + std::to_string(booster->BoostMultiplier()) + "]");
        return false;
    }
    for (auto& entry : m_Data->BoostersData()) {
        if (entry.GetLocationKey() != booster->Location() || entry.RewardMultiplier() != booster->BoostMultiplier()) continue;
        if (booster->Amount() <= 0) {
            engine::Debug::LogError(std::string("ContinentTaskBoosterData >>> reward amount is less than") + " zero [" + std::to_string(booster->Amount()) + "]");
            return false;
        }
        // Same mine and multiplier share one entry: three uses left plus a reward of two makes
        // five. A spent entry is revived this way.
        entry.SetAmountBoosters(entry.AmountBoosters() + booster->Amount());
        return true;
    }
    const std::size_t before = m_Data->BoostersData().size();
    const ContinentTaskBoosterData entry(booster->Location(), booster->BoostMultiplier(), booster->Amount());
    m_Data->AddBoost(&entry);
    // AddBoost returns nothing, so growth of the list shows whether it accepted the entry.
    return m_Data->BoostersData().size() > before;
}

void ContinentTaskBoostersHandler::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<ContinentTaskBoostersData*>(data.get());
    if (data && !record) engine::Debug::LogError(std::string("ContinentTaskBoostersHandler >>> unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<ContinentTaskBoostersData>();
    }
}

MasterFSM::OperationStatus ContinentTaskBoostersHandler::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}
