#pragma once
// The contents of one shop pack: what it grants, in order, its rank as the HUD's best offer
// (0: never the best offer; higher wins) and its small icon on the HUD's offer slider.
#include <string>
#include <vector>

#include "world/Rewards/RewardNode.h"
#include "world/Rewards/ShopPackType.h"

struct OfferConfig {
    ShopPackType type = ShopPackType::x2Active;
    int priority = 0;
    std::string mini_icon;
    std::vector<RewardNode> rewards;
};
