#pragma once
// "BattlePassPopintsSettings": the training pass's points for progress on the map.
#include <memory>
#include <string>

#include "data/Common/ConfigsProviding/IConfig.h"

class BattlePassPointsSettingsConfig final : public Common::ConfigsProviding::IConfig {
public:
    int m_OpenMinePoints = 0;
    int m_OpenShaftPoints = 0;
    int m_OpenContinentPoints = 0;
    int m_UsePrestigePoints = 0;

    // Null with the reason in `error` for a text that is not such an object; absent keys give 0.
    static std::shared_ptr<BattlePassPointsSettingsConfig> FromJsonText(const std::string& text, std::string* error);
};
