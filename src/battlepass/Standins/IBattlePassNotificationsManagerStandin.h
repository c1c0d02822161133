#pragma once
// Stands in for the passes' HUD side notifications until they are built; they replace it.
// Nothing is shown.
#include "battlepass/Services/IBattlePassNotificationsManager.h"
#include "core/Hollin/ClassInfo.h"

class IBattlePassNotificationsManagerStandin final : public IBattlePassNotificationsManager {
public:
    void Init(const BattlePassConfig&, const BattlePassData&, ITimeChecker&) override {}
};

HOLLIN_CLASS(IBattlePassNotificationsManagerStandin, .Controller().Implements<IBattlePassNotificationsManager>());
