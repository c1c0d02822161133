#pragma once
// Finds the data controller of a pass id.
#include <map>
#include <string>
#include <vector>

#include "battlepass/Data/IBattlePassDataController.h"

class BattlePassDataContainer {
public:
    explicit BattlePassDataContainer(std::vector<IBattlePassDataController*> controllers) : m_Controllers(std::move(controllers)) {}

    // Null (logged) for an id no controller has.
    IBattlePassDataController* GetBattlePassDataController(const std::string& index);

private:
    std::vector<IBattlePassDataController*> m_Controllers;
    std::map<std::string, IBattlePassDataController*> m_Map;
};
