#pragma once
// The HUD side notifications of a launched pass.
#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Timing/ITimeChecker.h"

class IBattlePassNotificationsManager {
public:
    virtual ~IBattlePassNotificationsManager() = default;
    virtual void Init(const BattlePassConfig& config, const BattlePassData& data, ITimeChecker& timeChecker) = 0;
};
