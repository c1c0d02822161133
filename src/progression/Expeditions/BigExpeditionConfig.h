#pragma once
// The expeditions' balance, a data asset "Data/Expeditions/BigExpeditionConfig.json":
//   {"weight_hardmoney": 60, "hard_curency_icon": "hard_currency",
//    "expedition_rewards": [{"rarity": "Common", "text": "Expedition_Common", "amount_rewards": 3, "time": 600,
//                            "weight": 45, "colors": {"back": [r, g, b], "title": [..], "quastion_mark": [..], "get_reward": [..]},
//                            "limits": [{"reward_type": "Boost", "from": 0, "to": 900}, {"reward_type": "MoneyHard", "from": 5, "to": 15}]}],
//    "expedition_rewards_no_chest": [...same entries...],
//    "reward_type_configs": [{"reward_type": "Boost", "configs": [{"type": "Boost", "id": 1, "icon": "booster_x2", "weight": 600}]}]}
// A reward's weight is its worth: it is matched against a rarity's limits and added, in
// seconds, to the expedition's duration.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"
#include "progression/Cards/RarityObject.h"
#include "world/Rewards/RewardRef.h"

struct ColorExpedition {
    engine::Color backCoolor{1, 1, 1, 1};
    engine::Color titleCoolor{1, 1, 1, 1};
    engine::Color quastionMarkColor{1, 1, 1, 1};
    engine::Color getRewardColor{1, 1, 1, 1};
};

struct LiminValueExpedition {
    int LimitFrom = 0;
    int LimitTo = 0;
    ::RewardType rewardType = ::RewardType::None;
};

// One rarity: its look, how many rewards it gives, its base duration and draw weight, and the
// reward types it can give with their limits.
struct ExpeditionRewards {
    RarityObject rewardType = RarityObject::None;
    std::string textS;
    ColorExpedition colorexpedition;
    int amountRewards = 0;
    float time = 0;
    int weight = 0;
    std::vector<LiminValueExpedition> limitValueExpeditions;

    // The first limit entry of that reward type; null when there is none.
    const LiminValueExpedition* Limit(::RewardType type) const;
};

struct RewardWeightConfig {
    RewardRef rewardRef;
    std::string icon;
    int weight = 0;
};

struct RewardTypeExpeditionConfigs {
    ::RewardType rewardType = ::RewardType::None;
    std::vector<RewardWeightConfig> Configs;
};

class BigExpeditionConfig {
public:
    static constexpr const char* AssetKind = "expedition config";
    static constexpr const char* DefaultPath = "Expeditions/BigExpeditionConfig";

    std::vector<ExpeditionRewards> m_ExpeditionRewardsNoChest;
    std::vector<ExpeditionRewards> expeditionRewards;
    std::vector<RewardTypeExpeditionConfigs> rewardTypeExpeditionConfigs;
    std::string hardCurencyIcon = "hard_currency";
    int weightHardmoney = 0;

    // The entry of that rarity in `expeditionRewards`; null when there is none.
    const ExpeditionRewards* GetConfigByType(RarityObject rarity) const;
    // The rewards of that type; null when the type has none.
    const std::vector<RewardWeightConfig>* GetRewardByRewardType(::RewardType type) const;
    // The first reward of that type and id; null when there is none.
    const RewardWeightConfig* GetRewardConfig(const RewardRef& reward) const;

    // Checks that every draw the tables allow can end: each rarity has an entry with its
    // settings, offers enough distinct reward types, and every limit meets a reward.
    static std::shared_ptr<BigExpeditionConfig> FromJson(const nlohmann::json& json, const std::string& where);
};
