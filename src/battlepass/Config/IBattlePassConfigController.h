#pragma once
#include <string>

#include "battlepass/Config/BattlePassConfig.h"

class IBattlePassConfigController {
public:
    virtual ~IBattlePassConfigController() = default;
    // The entry of a pass id; null while the table cannot be read or lacks the id.
    virtual const BattlePassConfig* GetConfig(const std::string& index) = 0;
};
