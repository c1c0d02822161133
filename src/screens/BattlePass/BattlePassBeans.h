#pragma once
// The container's registrations of the pass screens' controllers. They live here, not next to
// the classes, so that only the game scene's composition root registers them: a program that
// links the screens for other windows does not get beans whose services it lacks.
#include "core/Hollin/ClassInfo.h"
#include "screens/BattlePass/BattlePassIconController.h"
#include "screens/BattlePass/BattlePassOfferController.h"

HOLLIN_CLASS(BattlePassIconController, .Controller().Implements<IBattlePassIconController>());
HOLLIN_CLASS(BattlePassOfferController, .Controller().Implements<IBattlePassOfferController, ITestPanelShowOffer>());
