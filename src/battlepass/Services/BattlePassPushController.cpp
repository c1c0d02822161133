/*
 * Builds a map of generators by ID on first use, then passes each launched pass's config and
 * record to the match.
 */
#include "battlepass/Services/BattlePassPushController.h"

void BattlePassPushController::StartBattlePass(const BattlePassConfig& config, const BattlePassData& data) {
    if (m_Map.empty()) {
        std::vector<IBattlePassPushGenerator*> all = m_Given;
        if (!m_HasGiven)
            for (auto* generator : m_Generators.Items()) all.push_back(generator);
        // The first generator for an ID wins.
        for (auto* generator : all)
            if (generator) m_Map.emplace(generator->ID(), generator);
    }
    auto it = m_Map.find(config.m_Id);
    if (it != m_Map.end()) it->second->Init(&config, &data);
}
