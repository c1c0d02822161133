#pragma once
// Stands in for the pass pushes until they are built; they replace it. No push is scheduled.
#include "battlepass/Services/IBattlePassPushController.h"
#include "core/Hollin/ClassInfo.h"

class IBattlePassPushControllerStandin final : public IBattlePassPushController {
public:
    void StartBattlePass(const BattlePassConfig&, const BattlePassData&) override {}
};

HOLLIN_CLASS(IBattlePassPushControllerStandin, .Controller().Implements<IBattlePassPushController>());
