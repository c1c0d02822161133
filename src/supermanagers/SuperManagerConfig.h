#pragma once
// One row of the super managers table and the table itself. Rows are built once by the
// parser and never change; only the shop's tutorial switch is set at run time.
#include <string>
#include <utility>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"
#include "production/ProdParamType.h"

// An active effect of a manager: the effect type key, the rarity naming its value table and
// the manager level from which it works.
struct ActiveEffectSuperManager {
    std::string IndexEffect;
    std::string Rarity;
    int Level = 0;
};

struct SuperManagerConfig {
    int m_Id = 0;
    // Localized while the table was read.
    std::string m_ManagerName;
    ProductionGroup m_ProductionGroup = ProductionGroup::Mine;
    ProdParamType m_ActiveBoost = ProdParamType::MoveTime;
    std::string m_IconActiveBoostName;
    float m_BaseValueActiveBoost = 0;
    // Seconds.
    int m_TimeActiveBoost = 0;
    int m_CooldownActiveBoost = 0;
    // Ids of rows of the passive boosts table, in written order.
    std::vector<int> m_PassiveBoost;
    float m_IncreaseFromLevel = 0;
    ManagerRarity m_Rarity = ManagerRarity::Common;
    int m_Weight = 0;
    bool m_inOffer = false;
    std::vector<ActiveEffectSuperManager> m_ActiveEffects;

    float Weight() const { return static_cast<float>(m_Weight); }
};

class SuperManagersConfig final : public Common::ConfigsProviding::IConfig {
public:
    explicit SuperManagersConfig(std::vector<SuperManagerConfig> configs) : m_Configs(std::move(configs)) {}
    const std::vector<SuperManagerConfig>& Configs() const { return m_Configs; }
    bool TutorMode() const { return m_TutorMode; }
    void SetTutorMode(bool tutorMode) {
        if (m_TutorMode != tutorMode) m_TutorMode = tutorMode;
    }

private:
    std::vector<SuperManagerConfig> m_Configs;
    bool m_TutorMode = false;
};
