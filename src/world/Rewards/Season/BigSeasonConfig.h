#pragma once
// The season's reward tracks, a data asset "Data/Season/BigSeasonConfig.json":
//   {"seasonRewardConfig": [{"rariteSeason": "Usual",
//                            "rewardItems": [{"Id": 0, "NumberRoom": 1, "rewardType": {"type": 15, "id": 0},
//                                             "icon": "Icons/Currency/Hard/HardCurrencyIcon", "AmountReward": 10}]}]}
// Item ids are unique within a track.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "world/Rewards/RewardRef.h"
#include "world/Rewards/Season/PointSeasonData.h"

struct RewardSeasonConfig {
    int Id = 0;
    // The level that unlocks the item.
    int NumberRoom = 0;
    RewardRef rewardType;
    std::string icon;
    int AmountReward = 0;
};

struct SeasonRewardConfig {
    RariteSeason rariteSeason = RariteSeason::Usual;
    std::vector<RewardSeasonConfig> rewardItems;
};

class BigSeasonConfig {
public:
    static constexpr const char* AssetKind = "season config";
    static constexpr const char* DefaultPath = "Season/BigSeasonConfig";

    std::vector<SeasonRewardConfig> seasonRewardConfig;

    // The item with that id of the first track of that kind; null when there is none.
    const RewardSeasonConfig* GetConfigByIslandID(RariteSeason rariteSeason, int id) const;

    static std::shared_ptr<BigSeasonConfig> FromJson(const nlohmann::json& json, const std::string& where);
};
