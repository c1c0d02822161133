#pragma once
// The view asset of a location's lift: the lift head by view id (the line's view objects), and
// by view id the piece of lift shaft drawn at every shaft, the cabin box and the lift bottom,
// plus the flying ore piece of the cabin's fountain. Every entry names a view prefab.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/SimpleLineViewConfig.h"
#include "production/Lift/LiftViewType.h"

class LiftViewConfig final : public SimpleLineViewConfig {
public:
    std::vector<std::string> block_objects;
    std::vector<std::string> box_objects;
    std::vector<std::string> bottom_objects;
    std::string fountainItem;

    const std::string& FountainItem() const { return fountainItem; }
    // Entry `id` of the list `type` selects; an id outside the list is logged and gives an
    // empty name. Throws std::invalid_argument for a type that selects no list.
    std::string GetLiftView(LiftViewType type, int id) const;

    // Null with `error` set for a document that is not a lift view config.
    static std::shared_ptr<LiftViewConfig> FromJson(const nlohmann::json& json, std::string* error);
};
