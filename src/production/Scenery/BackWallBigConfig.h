#pragma once
// The back-wall templates of every location, by island. A data asset,
// "Data/Walls/BackWallBigConfig.json":
//   {"configs": [{"island": "Island1",
//                 "configs": [{"key": {"island": "Island1", "location": "Location1"},
//                              "walls": ["Walls/Default/Wall1", ...]}]}]}
// Each wall names a wall template asset, one per barrier slot.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/LocationKeys.h"
#include "production/Scenery/WallTemplate.h"

struct BackWallConfig {
    LocationKey key;
    std::vector<std::shared_ptr<const WallTemplate>> walls;

    const LocationKey& Key() const { return key; }
    const std::vector<std::shared_ptr<const WallTemplate>>& Walls() const { return walls; }
};

struct BackWallConfigsIsland {
    ::Island Island = ::Island::Island1;
    std::vector<BackWallConfig> BackWallConfigs;
};

class BackWallBigConfig {
public:
    static constexpr const char* AssetKind = "back-wall config";
    static constexpr const char* DefaultPath = "Walls/BackWallBigConfig";

    std::vector<BackWallConfigsIsland> configs;

    // The wall templates of a location. On the event island: the running event's entry of the
    // island's first list. A location without walls gives none (and an error in the log).
    std::vector<std::shared_ptr<const WallTemplate>> GetWalls(const LocationKey& key) const;

    static std::shared_ptr<BackWallBigConfig> FromJson(const nlohmann::json& json, const std::string& where);
};
