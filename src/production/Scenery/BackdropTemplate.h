#pragma once
// A backdrop template: its object tree, with the LocationBack on the root.
//   {"root": {scene tree}, "posibleIDCloud": [1, 2]}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/Scenery/LocationBack.h"
#include "production/Views/SceneTemplate.h"

class BackdropTemplate {
public:
    static constexpr const char* AssetKind = "backdrop template";

    SceneTemplate tree;
    std::vector<int> posibleIDCloud;

    LocationBack* Build(engine::GameObject* parent = nullptr) const;

    static std::shared_ptr<BackdropTemplate> FromJson(const nlohmann::json& json, const std::string& where);
};
