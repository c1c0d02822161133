#pragma once
// The passive boosts table: a kind, the star count from which it works and a value. Several
// rows may share an id; a manager listing the id gets all of them.
#include <memory>
#include <utility>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "production/Interfaces/PassiveBoostType.h"

struct PassiveBoostConfig {
    int m_Id = 0;
    PassiveBoostType m_TypeBoost = PassiveBoostType::BarrierCoast;
    // Stars from which the boost works.
    int m_Level = 0;
    float m_BoostValue = 0;
};

class PassiveBoostsConfig final : public Common::ConfigsProviding::IConfig {
public:
    explicit PassiveBoostsConfig(std::vector<PassiveBoostConfig> configs) : m_Configs(std::move(configs)) {}
    const std::vector<PassiveBoostConfig>& Configs() const { return m_Configs; }

private:
    std::vector<PassiveBoostConfig> m_Configs;
};

class SuperManagerData;

// The passive boost rows of one manager, read against its stars.
class PassiveBoostsHolder {
public:
    PassiveBoostsHolder(std::shared_ptr<SuperManagerData> data, std::vector<PassiveBoostConfig> boostConfigs)
        : m_Data(std::move(data)), m_BoostConfigs(std::move(boostConfigs)) {}
    const std::vector<PassiveBoostConfig>& BoostConfigs() const { return m_BoostConfigs; }
    // The rows the manager's stars unlock, in order.
    std::vector<PassiveBoostConfig> GetPassiveBoosts() const;
    // The sum of the values of those rows of one kind (read every frame: it makes no list).
    float SumOfPassiveBoosts(PassiveBoostType type) const;

private:
    std::shared_ptr<SuperManagerData> m_Data;
    std::vector<PassiveBoostConfig> m_BoostConfigs;
};
