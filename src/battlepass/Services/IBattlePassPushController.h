#pragma once
// The local pushes that describe a pass's run.
#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"

class IBattlePassPushController {
public:
    virtual ~IBattlePassPushController() = default;
    virtual void StartBattlePass(const BattlePassConfig& config, const BattlePassData& data) = 0;
};
