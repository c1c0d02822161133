#pragma once
// A back-wall template: its object tree, with the BackWall on the root.
//   {"root": {scene tree},
//    "wall": {"back": "Back", "block": "Block", "panel_anchor": "PanelAnchor",
//             "to_hide": ["Layer0", "Layer1", "Layer2", "Layer3", "Layer4"], "is_last": false}}
// "back" must carry a sprite renderer; at most five decor layers.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/Scenery/BackWall.h"
#include "production/Views/SceneTemplate.h"

class WallTemplate {
public:
    static constexpr const char* AssetKind = "wall template";

    SceneTemplate tree;
    std::string back, block, panel_anchor;
    std::vector<std::string> to_hide;
    bool is_last = false;

    BackWall* Build(engine::GameObject* parent = nullptr) const;

    static std::shared_ptr<WallTemplate> FromJson(const nlohmann::json& json, const std::string& where);
};
