/*
 * Feeds the shared pass data controller the key "traning_pass", under which
 * AllBattlePassController also files this pass's observer, so the spelling has to be the same in
 * both places.
 */
#pragma once
#include "battlepass/Data/BattlePassDataController.h"
#include "core/Hollin/ClassInfo.h"

class BattlePassTraningDataController final : public BattlePassDataController {
public:
    BattlePassTraningDataController() : BattlePassDataController("traning_pass", "Events.BattlePassModule.BattlePassTraningDataController") {}
};

HOLLIN_CLASS(BattlePassTraningDataController, .MonoController()
                                             .Implements<MasterFSM::IControlEntity, IDataController, IBattlePassDataController>()
                                             .Stage("GameScenePhase2", 4700));
