/*
 * Asks for the pass controller on each call, and reports through Refuse and returns false when it
 * is missing or AddPoints fails; true means the points were accepted.
 */
#include "battlepass/Rewards/BattlePassPointCollector.h"

#include "battlepass/Orchestration/AllBattlePassController.h"

bool BattlePassPointCollector::Collect(const BattlePassPoint& reward) {
    auto* passes = AllBattlePassController::Instance();
    if (!passes) {
        Refuse(reward, "BattlePassPointCollector", "no battle passes in the scene");
        return false;
    }
    if (!passes->AddPoints(reward.IndexBattlePass(), reward.Point())) {
        Refuse(reward, "BattlePassPointCollector", "no battle pass " + reward.IndexBattlePass());
        return false;
    }
    return true;
}
