/*
 * Holds the counters, finds one by pass id and gives them all the same add action.
 */
#include "battlepass/Points/BattlePassCounterController.h"

#include "battlepass/Points/BattlePassCounter.h"

BattlePassCounterController::BattlePassCounterController()
    : m_Counters{std::make_shared<BoosterBattlePassCounter>(), std::make_shared<TraningBattlePassCounter>(), std::make_shared<WeekendBattlePassCounter>()} {}

IBattlePassCounter* BattlePassCounterController::GetCounter(const std::string& index) const {
    // The first match wins, so a later counter with the same id can't be reached here.
    for (const auto& counter : m_Counters)
        if (counter->ID() == index) return counter.get();
    return nullptr;
}

std::vector<std::string> BattlePassCounterController::GetIndexBattlePass() const {
    std::vector<std::string> ids;
    for (const auto& counter : m_Counters) {
        bool seen = false;
        // An id is listed once, at its first place: a, b, a gives a, b.
        for (const auto& id : ids) seen = seen || id == counter->ID();
        if (!seen) ids.push_back(counter->ID());
    }
    return ids;
}

void BattlePassCounterController::SetSetting(const IBattlePassCounter::AddPoints& addPints) {
    for (const auto& counter : m_Counters) counter->SetSetting(addPints);
}
