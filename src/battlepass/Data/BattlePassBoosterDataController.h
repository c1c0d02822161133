/*
 * Binds the record handling of BattlePassDataController to the booster pass and registers the
 * class with its stage.
 */
#pragma once
#include "battlepass/Data/BattlePassDataController.h"
#include "core/Hollin/ClassInfo.h"

class BattlePassBoosterDataController final : public BattlePassDataController {
public:
    /* The base keeps the second text as a string_view, so it must outlive the object, as a literal
       does. */
    BattlePassBoosterDataController() : BattlePassDataController("booster_pass", "Events.BattlePassModule.BattlePassBoosterDataController") {}
};

HOLLIN_CLASS(BattlePassBoosterDataController, .MonoController()
                                             .Implements<MasterFSM::IControlEntity, IDataController, IBattlePassDataController>()
                                             .Stage("GameScenePhase2", 4700));
