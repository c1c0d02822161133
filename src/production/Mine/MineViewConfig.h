#pragma once
// The view configuration of the shafts of a location: the view pieces by view id, the
// digging animation of each view id, the flying ore piece, where a miner's walk ends and how
// long the walks are.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/Characters/WorkerEquipKey.h"
#include "production/SimpleLineViewConfig.h"

struct TimeMoovingMiners {
    // The row applies to workers below this level.
    float Level = 0;
    // Seconds of a walk at the table's speed.
    float Time = 0;
};

class MineViewConfig final : public SimpleLineViewConfig {
public:
    std::vector<WorkerEquipKey> mine_anim_keys;
    // The prefab name of the flying ore piece.
    std::string fountain_item;
    float positionB = 0;
    float stepPositionB = 0;
    std::vector<TimeMoovingMiners> timeMoovingMiners;

    // Entry `id`; an id outside the list is logged and gives the plain digging animation.
    WorkerEquipKey GetAnimKey(int id) const;

    // Null with `error` set for a document that is not a shaft view config.
    static std::shared_ptr<MineViewConfig> FromJson(const nlohmann::json& json, std::string* error);
};
