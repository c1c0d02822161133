/*
 * Looks up the view prefab names of a lift by piece and id, and reads these lists from JSON. A
 * wrong piece type throws, while a wrong id is only logged and yields an empty name, so callers
 * have to handle an empty result.
 */
#include "production/Lift/LiftViewConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/DebugExtension.h"

std::string LiftViewConfig::GetLiftView(LiftViewType type, int id) const {
    const std::vector<std::string>* list = nullptr;
    switch (type) {
        case LiftViewType::Box: list = &box_objects; break;
        case LiftViewType::Block: list = &block_objects; break;
        case LiftViewType::Lift: list = &view_objects; break;
        case LiftViewType::Bottom: list = &bottom_objects; break;
        default: throw std::invalid_argument("LiftViewConfig >>> no lift view of type " + std::to_string(static_cast<int>(type)));
    }
    // The negative check comes before the cast to an unsigned index. With two entries, ids 0 and 1
    // pass and 2 is refused.
    if (id < 0 || id >= static_cast<int>(list->size())) {
        DebugExtension::LogError(*this, "no lift view " + std::to_string(id) + " of type " + std::to_string(static_cast<int>(type)) +
                                            " (" + std::to_string(list->size()) + " in the asset)");
        return {};
    }
    return (*list)[static_cast<std::size_t>(id)];
}

std::shared_ptr<LiftViewConfig> LiftViewConfig::FromJson(const nlohmann::json& json, std::string* error) {
    try {
        if (!json.is_object()) throw std::runtime_error("a lift view config must be an object");
        auto config = std::make_shared<LiftViewConfig>();
        config->group = ProductionGroup::Lift;
        // A missing key gives an empty list, but a key of the wrong type throws, and the catch
        // below turns that into a null config with the message in `error`, if the caller passed
        // one.
        config->view_objects = json.value("view_objects", std::vector<std::string>{});
        config->block_objects = json.value("block_objects", std::vector<std::string>{});
        config->box_objects = json.value("box_objects", std::vector<std::string>{});
        config->bottom_objects = json.value("bottom_objects", std::vector<std::string>{});
        config->fountainItem = json.value("fountainItem", std::string());
        return config;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}
