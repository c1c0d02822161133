/*
 * Routes a premium reward through BuyBattlePass on the shared controller; a missing controller and
 * a failed purchase each get their own Refuse message, and both return false.
 */
#include "battlepass/Rewards/BattlePassPremiumCollector.h"

#include "battlepass/Orchestration/AllBattlePassController.h"

bool BattlePassPremiumCollector::Collect(const ::BattlePassReward& reward) {
    auto* passes = AllBattlePassController::Instance();
    if (!passes) {
        Refuse(reward, "BattlePassPremiumCollector", "no battle passes in the scene");
        return false;
    }
    if (!passes->BuyBattlePass(reward)) {
        Refuse(reward, "BattlePassPremiumCollector", "no battle pass " + reward.IndexBattlePass());
        return false;
    }
    return true;
}
