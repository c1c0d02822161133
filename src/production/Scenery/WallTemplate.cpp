/*
 * Turns a wall asset into a BackWall whose parts are wired to nodes of its own object tree.
 * FromJson checks the node paths against the tree at load time, so a wrong name is reported with
 * its place in the asset. Build then resolves the same paths in each new tree.
 */
#include "production/Scenery/WallTemplate.h"

#include "production/Views/AssetJson.h"

using namespace AssetJson;

BackWall* WallTemplate::Build(engine::GameObject* parent) const {
    engine::GameObject* root = tree.Build(parent);
    auto* wall = root->AddComponent<BackWall>();
    if (auto* node = SceneTemplate::Resolve(root, back)) wall->back = node->GetComponent<ui::SpriteRenderer>();
    // An empty path means the wall has no such part, so the field is left untouched.
    if (!block.empty()) wall->block = SceneTemplate::Resolve(root, block);
    if (!panel_anchor.empty()) wall->panel_anchor = SceneTemplate::Resolve(root, panel_anchor);
    // Bounded by both lists: with three names, only the first three layers are set.
    for (std::size_t i = 0; i < to_hide.size() && i < wall->to_hide.size(); ++i) wall->to_hide[i] = SceneTemplate::Resolve(root, to_hide[i]);
    wall->m_IsLast = is_last;
    return wall;
}

std::shared_ptr<WallTemplate> WallTemplate::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto t = std::make_shared<WallTemplate>();
    if (!Has(json, "root")) Fail(where, "\"root\" missing");
    t->tree = SceneTemplate::FromJson(json.at("root"), Member(where, "root"));
    if (!Has(json, "wall")) Fail(where, "\"wall\" missing");
    const std::string at = Member(where, "wall");
    const auto& w = Object(json.at("wall"), at);
    t->back = String(w, "back", at);
    t->tree.RequirePath(t->back, Member(at, "back"), true);
    // Reads an optional path: a missing key gives an empty string, which skips the check.
    auto node = [&](const char* key) {
        std::string path = String(w, key, at, std::string());
        if (!path.empty()) t->tree.RequirePath(path, Member(at, key), false);
        return path;
    };
    t->block = node("block");
    t->panel_anchor = node("panel_anchor");
    t->to_hide = Strings(w, "to_hide", at);
    // Reported here because Build drops surplus names without a message.
    if (t->to_hide.size() > 5) Fail(Member(at, "to_hide"), "more than five decor layers");
    for (std::size_t i = 0; i < t->to_hide.size(); ++i) t->tree.RequirePath(t->to_hide[i], Item(Member(at, "to_hide"), i), false);
    t->is_last = Bool(w, "is_last", at, false);
    return t;
}
