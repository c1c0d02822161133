#pragma once
// An object tree described by a data asset: named nodes with their transform, active flag and
// an optional sprite renderer. The figure, wall and backdrop assets are built from one.
//
//   {"name": "Miner", "position": [0, 0, 0], "scale": [1, 1, 1], "rotation": 0, "active": true,
//    "sprite": {"sprite": "miner_body", "color": [1, 1, 1, 1], "size": [1, 1], "pivot": [0.5, 0.5],
//               "layer": "Game", "order": 3, "enabled": true, "flipX": false, "flipY": false},
//    "children": [...]}
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

struct SpriteRendererSpec {
    std::string sprite;
    engine::Color color{1, 1, 1, 1};
    engine::Vector2 size{1, 1};
    engine::Vector2 pivot{0.5f, 0.5f};
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool enabled = true;
    bool flipX = false;
    bool flipY = false;
};

struct SceneNodeSpec {
    std::string name;
    engine::Vector3 position{};
    engine::Vector3 scale = engine::Vector3::One();
    float rotation = 0;
    bool active = true;
    std::optional<SpriteRendererSpec> sprite;
    std::vector<SceneNodeSpec> children;
};

class SceneTemplate {
public:
    SceneNodeSpec root;

    // Throws AssetError naming the node at fault.
    static SceneTemplate FromJson(const nlohmann::json& json, const std::string& where);
    // True when "a/b/c" (names below the root) names a node; the empty path is the root.
    bool HasPath(const std::string& path) const;
    // True when the node at the path carries a sprite renderer.
    bool HasSpriteAt(const std::string& path) const;
    // Throws AssetError (at `where`) unless the path names a node, with a sprite renderer
    // when `needsSprite`.
    void RequirePath(const std::string& path, const std::string& where, bool needsSprite) const;

    // A new object tree under `parent` (or at the scene root); inactive nodes are built
    // inactive.
    engine::GameObject* Build(engine::GameObject* parent = nullptr) const;
    // The node under `root` at the path ("" is `root` itself), or null.
    static engine::GameObject* Resolve(engine::GameObject* root, const std::string& path);

private:
    const SceneNodeSpec* Find(const std::string& path) const;
};

// Writes a node back in the asset's form (the figure tools rewrite templates).
nlohmann::json ToJson(const SceneNodeSpec& node);
