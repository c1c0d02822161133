#pragma once
// Every booster and super booster of the game, a data asset "Data/Boosters/BigBoosterConfig.json":
//   {"configs": [{"id": 1, "value": "x2", "time": 1800, "icon": "booster_x2", "price": 20, "awesome": "Poor"}],
//    "super_booster_configs": [{"id": 1, "icon": "super_booster", "price": 150, "boost_name": "Super booster",
//                               "groups": [{"group_awesomeness": "Poor", "weight": 70, "boosters": [1, 2]}]}]}
// A group names its boosters by id. The order of "configs" is the order of the player's stock.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "progression/Boosters/BoosterConfig.h"
#include "progression/Boosters/SuperBoosterConfig.h"

class BigBoosterConfig {
public:
    static constexpr const char* AssetKind = "booster config";
    static constexpr const char* DefaultPath = "Boosters/BigBoosterConfig";

    std::vector<BoosterConfigPtr> configs;
    std::vector<std::shared_ptr<const SuperBoosterConfig>> super_booster_configs;

    const std::vector<BoosterConfigPtr>& Configs() const { return configs; }
    const std::vector<std::shared_ptr<const SuperBoosterConfig>>& SuperConfigs() const { return super_booster_configs; }
    // The first of that id; null when there is none.
    BoosterConfigPtr GetConfig(int id) const;
    std::shared_ptr<const SuperBoosterConfig> GetSuperConfig(int id) const;

    // Checks what the game relies on: unique ids, known kinds, groups that name known
    // boosters, weights that are not negative and add up to more than zero.
    static std::shared_ptr<BigBoosterConfig> FromJson(const nlohmann::json& json, const std::string& where);
};
