#pragma once
// One entry of the reward list of a shop pack or offer.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "world/Rewards/RewardRef.h"

struct RewardNode {
    RewardType type = RewardType::None;
    std::int32_t id = 0;
    std::int32_t count = 0;

    RewardRef Reward() const { return RewardRef(type, id); }
    std::int32_t Count() const { return count; }
};

void to_json(nlohmann::json& j, const RewardNode& node);
void from_json(const nlohmann::json& j, RewardNode& node);
