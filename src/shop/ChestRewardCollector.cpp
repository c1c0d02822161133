/*
 * Checks a chest reward and passes it to the shop; each refusal returns false before the storage
 * is touched.
 */
#include "shop/ChestRewardCollector.h"

#include "shop/ShopController.h"

bool ChestRewardCollector::Collect(const ChestReward& reward) {
    auto* shop = ShopController::Instance();
    if (!shop) {
        Refuse(reward, "ChestRewardCollector", "no shop in the scene");
        return false;
    }
    // An id of 0 is valid, an amount of 0 is not.
    if (reward.Amount() <= 0 || reward.ID() < 0) {
        Refuse(reward, "ChestRewardCollector", "no chests of kind " + std::to_string(reward.ID()) + " and count " + std::to_string(reward.Amount()));
        return false;
    }
    shop->AddCheast(reward.ID(), reward.Amount());
    return true;
}
