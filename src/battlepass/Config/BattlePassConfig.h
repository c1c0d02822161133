#pragma once
// One pass as "BattlePassConfig" describes it: run and wait lengths, the premium product,
// the levels with both tracks' rewards, the offers around the pass and the number of runs.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/Rewards/IAppType.h"
#include "world/Rewards/RewardConfig.h"

struct LevelConfig {
    std::vector<RewardConfig> m_Rewards;
    std::vector<RewardConfig> m_RewardsPremium;
    // Cumulative points at which the level is reached.
    int m_RequiredPoints = 0;
    // Hard currency per missing point when the level is bought.
    int m_Price = 0;
};

struct OfferRewardConfig {
    std::vector<RewardConfig> m_Rewards;
    std::string m_PrefabName;
    IAppType m_IAppType = IAppType::None;
    bool m_IsNotification = false;
    std::string m_ArtName;
    bool m_IsNotificationTime = false;
    // Purchases per run after which the offer is no longer offered.
    int m_CountMaxBuyEvent = 0;
};

class BattlePassConfig {
public:
    int m_Index = 0;
    // Seconds of a run, and of the pause after it.
    float m_PassTimeProgress = 0;
    float m_PassTimeWait = 0;
    int m_PassSkin = 0;
    std::string m_Id;
    IAppType m_PassOffer = IAppType::None;
    std::vector<OfferRewardConfig> m_Offers;
    std::vector<LevelConfig> m_Levels;
    bool m_IsBuyLevel = false;
    // Runs the pass may have; -1 for no limit.
    int m_MaxShowCount = -1;
    int m_TargetMinShaft = 0;
    // A config made in code for a pass the table lacks: such a pass never runs.
    bool m_IsDefault = false;

    // The first offer selling `product`, or null.
    const OfferRewardConfig* FindOffer(IAppType product) const;
};

// Reading throws nlohmann::json::exception (with the key's path) on a value of the wrong kind;
// an absent key keeps its default. A product is its member's name or number.
void from_json(const nlohmann::json& j, LevelConfig& level);
void from_json(const nlohmann::json& j, OfferRewardConfig& offer);
void from_json(const nlohmann::json& j, BattlePassConfig& config);
