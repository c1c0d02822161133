/*
 * Builds the shaft view settings from a JSON document and picks the digging animation for a view
 * id. Parsing fills a new config and hands it out only when every row has passed, so a caller gets
 * a complete config or null.
 */
#include "production/Mine/MineViewConfig.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/DebugExtension.h"

WorkerEquipKey MineViewConfig::GetAnimKey(int id) const {
    // With 3 entries, ids 0 to 2 pass; -1 and 3 get the "Mine" key without equipment.
    if (id < 0 || id >= static_cast<int>(mine_anim_keys.size())) {
        DebugExtension::LogError(*this, "no dig animation for view " + std::to_string(id));
        return WorkerEquipKey{"Mine", ""};
    }
    return mine_anim_keys[static_cast<std::size_t>(id)];
}

std::shared_ptr<MineViewConfig> MineViewConfig::FromJson(const nlohmann::json& json, std::string* error) {
    try {
        if (!json.is_object()) throw std::runtime_error("a shaft view config must be an object");
        auto config = std::make_shared<MineViewConfig>();
        config->group = ProductionGroup::Mine;
        // A missing key takes its default, but a value of the wrong type throws and rejects the
        // whole document.
        config->view_objects = json.value("view_objects", std::vector<std::string>{});
        for (const auto& key : json.value("mine_anim_keys", nlohmann::json::array()))
            config->mine_anim_keys.push_back(WorkerEquipKey{key.value("animation_key", std::string("Mine")), key.value("equipment", std::string())});
        config->fountain_item = json.value("fountain_item", std::string());
        config->positionB = json.value("positionB", 0.0f);
        config->stepPositionB = json.value("stepPositionB", 0.0f);
        for (const auto& row : json.value("timeMoovingMiners", nlohmann::json::array())) {
            TimeMoovingMiners entry{row.at("Level").get<float>(), row.at("Time").get<float>()};
            // NaN compares false with 0, so the sign test alone would let it through.
            if (!std::isfinite(entry.Level) || !std::isfinite(entry.Time) || entry.Time < 0)
                throw std::runtime_error("timeMoovingMiners needs finite levels and times of 0 or more");
            config->timeMoovingMiners.push_back(entry);
        }
        return config;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}
