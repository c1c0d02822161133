#pragma once
// The rewards of a wheel, one per spin number, and the picture of its notification; a data
// asset "Data/Boosters/RewardForWheelperDay.json":
//   {"iconNotify": "super_booster", "rewardPerRouls": [{"id": 1, "numberRoul": 1, "icon": "booster_x2",
//                                                       "RewardType": {"type": 10, "id": 1}}]}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "world/Rewards/RewardRef.h"

struct RewardPerRoul {
    RewardRef RewardType;
    std::string icon;
    int numberRoul = 0;
    int id = 0;
};

class RewardForWheelperDay {
public:
    static constexpr const char* AssetKind = "wheel reward table";
    static constexpr const char* DefaultPath = "Boosters/RewardForWheelperDay";

    std::vector<RewardPerRoul> rewardPerRouls;
    std::string iconNotify;

    const std::vector<RewardPerRoul>& RewardPerRouls() const { return rewardPerRouls; }
    const std::string& IconNotify() const { return iconNotify; }
    // The first entry of that id; an empty entry when there is none.
    RewardPerRoul GetRewardbyId(int id) const;

    static std::shared_ptr<RewardForWheelperDay> FromJson(const nlohmann::json& json, const std::string& where);
};
