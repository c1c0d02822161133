/*
 * Keeps a map from type key to creator function and builds a time generator on request. The
 * constructor registers the two built-in creators, and AddCreator can add more under new keys.
 */
#include "battlepass/Timing/BattlePassTimeGeneratorsController.h"

#include "battlepass/Timing/BattlePassTimeGenerator.h"
#include "battlepass/Timing/BattlePassWeekendTimeGenerator.h"
#include "platform/engine/Log.h"

BattlePassTimeGeneratorsController::BattlePassTimeGeneratorsController() {
    // The generator made here keeps references to data and config, so both must outlive it.
    AddCreator(BattlePassTimeGenerator::Type,
               [](const BattlePassData& data, const BattlePassConfig& config) { return std::make_shared<BattlePassTimeGenerator>(data, config); });
    AddCreator(BattlePassWeekendTimeGenerator::Type, [](const BattlePassData&, const BattlePassConfig&) { return std::make_shared<BattlePassWeekendTimeGenerator>(); });
}

void BattlePassTimeGeneratorsController::AddCreator(const std::string& key, Creator creator) {
    if (m_Map.count(key)) {
        engine::Debug::LogError("Generator " + key + " contains in Map");
        return;
    }
    m_Map.emplace(key, std::move(creator));
}

std::shared_ptr<IBattlePassTimeGenerator> BattlePassTimeGeneratorsController::TryGetGenerator(const std::string& key, const BattlePassData& data,
                                                                                             const BattlePassConfig& config) const {
    auto it = m_Map.find(key);
    // The constructor registers the default key and nothing removes entries, so this second lookup
    // finds a creator.
    if (it == m_Map.end()) it = m_Map.find(BattlePassTimeGenerator::Type);
    return it->second(data, config);
}
