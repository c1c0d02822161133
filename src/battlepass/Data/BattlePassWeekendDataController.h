/*
 * Feeds the shared pass data controller the key "weekend_pass", which AllBattlePassController
 * compares to choose the weekend observer and check state, so the two strings have to agree.
 */
#pragma once
#include "battlepass/Data/BattlePassDataController.h"
#include "core/Hollin/ClassInfo.h"

class BattlePassWeekendDataController final : public BattlePassDataController {
public:
    BattlePassWeekendDataController() : BattlePassDataController("weekend_pass", "Events.BattlePassModule.BattlePassWeekendDataController") {}
};

HOLLIN_CLASS(BattlePassWeekendDataController, .MonoController()
                                             .Implements<MasterFSM::IControlEntity, IDataController, IBattlePassDataController>()
                                             .Stage("GameScenePhase2", 4700));
