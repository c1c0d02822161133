/*
 * Reads a JSON tree into plain node specs, finds nodes in it by slash-separated path, and turns
 * the specs into live game objects or back into JSON. FromJson does its checking while it reads,
 * so a bad entry throws before a template is returned; Build adds no checks of its own. Path
 * lookups walk the specs, while Resolve walks a tree that has already been built. The reader's
 * defaults and the writer's omissions belong together: a field left out by ToJson comes back as
 * the reader's default.
 */
#include "production/Views/SceneTemplate.h"

#include <nlohmann/json.hpp>

#include "platform/ui/Renderer.h"
#include "production/Views/AssetJson.h"

using namespace AssetJson;

namespace {

// The root is depth 0, so depth 32 is still read and depth 33 throws. This also bounds the
// recursion of BuildNode and ToJson for trees that were read here.
constexpr std::size_t kMaxDepth = 32;
constexpr std::size_t kMaxNodes = 4096;

// Color, size and pivot keep the defaults of SpriteRendererSpec when their keys are absent. The
// other fallbacks are spelled out here, so a changed default has to be changed in the struct, here
// and in ToJson together.
SpriteRendererSpec ReadSprite(const nlohmann::json& j, const std::string& where) {
    Object(j, where);
    SpriteRendererSpec s;
    s.sprite = String(j, "sprite", where, std::string());
    if (Has(j, "color")) s.color = ReadColor(j.at("color"), Member(where, "color"));
    if (Has(j, "size")) s.size = ReadVector2(j.at("size"), Member(where, "size"));
    if (Has(j, "pivot")) s.pivot = ReadVector2(j.at("pivot"), Member(where, "pivot"));
    s.sortingLayer = String(j, "layer", where, std::string("Default"));
    s.sortingOrder = Int(j, "order", where, 0);
    s.enabled = Bool(j, "enabled", where, true);
    s.flipX = Bool(j, "flipX", where, false);
    s.flipY = Bool(j, "flipY", where, false);
    return s;
}

// Reads one node and then its children, depth first. `depth` is passed by value and grows per
// branch, while `count` is one counter shared by the whole tree.
SceneNodeSpec ReadNode(const nlohmann::json& j, const std::string& where, std::size_t depth, std::size_t& count) {
    Object(j, where);
    if (depth > kMaxDepth) Fail(where, "the tree is nested too deep");
    // Counted before the children are read, so an oversized tree stops at its 4097th node instead
    // of being read to the end.
    if (++count > kMaxNodes) Fail(where, "the tree has too many nodes");
    SceneNodeSpec node;
    node.name = String(j, "name", where);
    // Find splits paths at '/', so a name holding one could never be matched.
    if (node.name.empty() || node.name.find('/') != std::string::npos) Fail(Member(where, "name"), "empty or holds '/'");
    // Errors below this point carry the node's name as well as its place; the name is only added
    // once it has passed its check.
    std::string here = where + " \"" + node.name + "\"";
    if (Has(j, "position")) node.position = ReadVector3(j.at("position"), Member(here, "position"));
    if (Has(j, "scale")) node.scale = ReadVector3(j.at("scale"), Member(here, "scale"));
    node.rotation = Number(j, "rotation", here, 0.0f);
    node.active = Bool(j, "active", here, true);
    // Without the key the optional stays empty and no renderer is built; a sprite entry with an
    // empty sprite name still gets one.
    if (Has(j, "sprite")) node.sprite = ReadSprite(j.at("sprite"), Member(here, "sprite"));
    const auto& children = Array(j, "children", here);
    for (std::size_t i = 0; i < children.size(); ++i)
        node.children.push_back(ReadNode(children[i], Item(Member(here, "children"), i), depth + 1, count));
    return node;
}

engine::GameObject* BuildNode(const SceneNodeSpec& node, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(node.name, parent);
    object->localPosition = node.position;
    object->localScale = node.scale;
    object->localRotation = node.rotation;
    if (node.sprite) {
        auto* renderer = object->AddComponent<ui::SpriteRenderer>();
        renderer->sprite = node.sprite->sprite;
        renderer->color = node.sprite->color;
        renderer->size = node.sprite->size;
        renderer->pivot = node.sprite->pivot;
        renderer->sortingLayerName = node.sprite->sortingLayer;
        renderer->sortingOrder = node.sprite->sortingOrder;
        renderer->flipX = node.sprite->flipX;
        renderer->flipY = node.sprite->flipY;
        renderer->SetEnabled(node.sprite->enabled);
    }
    for (const auto& child : node.children) BuildNode(child, object);
    // Switched off last, after the components and children are attached. Only this node's own flag
    // is cleared; the children keep theirs.
    if (!node.active) object->SetActive(false);
    return object;
}

}  // namespace

SceneTemplate SceneTemplate::FromJson(const nlohmann::json& json, const std::string& where) {
    SceneTemplate t;
    std::size_t count = 0;
    t.root = ReadNode(json, where, 0, count);
    return t;
}

// Takes one name per round: for "a/b" the first round matches "a" and moves `start` to 2, the
// second matches "b" and moves it to 4, past the end. An empty path skips the loop and gives the
// root. The result points into this template, so changing the tree can leave it dangling.
const SceneNodeSpec* SceneTemplate::Find(const std::string& path) const {
    const SceneNodeSpec* node = &root;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + start, end - start);
        const SceneNodeSpec* next = nullptr;
        // Among siblings of the same name the first one wins, and the search does not come back to
        // try the others.
        for (const auto& child : node->children)
            if (child.name == part) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        node = next;
        start = end + 1;
    }
    return node;
}

bool SceneTemplate::HasPath(const std::string& path) const { return Find(path) != nullptr; }

bool SceneTemplate::HasSpriteAt(const std::string& path) const {
    const SceneNodeSpec* node = Find(path);
    return node && node->sprite.has_value();
}

void SceneTemplate::RequirePath(const std::string& path, const std::string& where, bool needsSprite) const {
    const SceneNodeSpec* node = Find(path);
    if (!node) Fail(where, "no node \"" + path + "\" in the tree");
    if (needsSprite && !node->sprite) Fail(where, "node \"" + path + "\" has no sprite renderer");
}

engine::GameObject* SceneTemplate::Build(engine::GameObject* parent) const { return BuildNode(root, parent); }

// Treats the empty path as the given object itself, matching Find, so one path serves both the
// template and the tree built from it.
engine::GameObject* SceneTemplate::Resolve(engine::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    return path.empty() ? root : root->Find(path);
}

// Writes only what differs from the defaults: an active node at the origin with unit scale, no
// rotation, sprite or children becomes just its name.
nlohmann::json ToJson(const SceneNodeSpec& node) {
    nlohmann::json j;
    j["name"] = node.name;
    if (!(node.position == engine::Vector3{})) j["position"] = {node.position.x, node.position.y, node.position.z};
    if (!(node.scale == engine::Vector3::One())) j["scale"] = {node.scale.x, node.scale.y, node.scale.z};
    if (node.rotation != 0) j["rotation"] = node.rotation;
    if (!node.active) j["active"] = false;
    if (node.sprite) {
        const auto& s = *node.sprite;
        nlohmann::json sj;
        sj["sprite"] = s.sprite;
        if (!(s.color == engine::Color{})) sj["color"] = {s.color.r, s.color.g, s.color.b, s.color.a};
        if (!(s.size == engine::Vector2{1, 1})) sj["size"] = {s.size.x, s.size.y};
        if (!(s.pivot == engine::Vector2{0.5f, 0.5f})) sj["pivot"] = {s.pivot.x, s.pivot.y};
        if (s.sortingLayer != "Default") sj["layer"] = s.sortingLayer;
        if (s.sortingOrder != 0) sj["order"] = s.sortingOrder;
        if (!s.enabled) sj["enabled"] = false;
        if (s.flipX) sj["flipX"] = true;
        if (s.flipY) sj["flipY"] = true;
        j["sprite"] = std::move(sj);
    }
    if (!node.children.empty()) {
        j["children"] = nlohmann::json::array();
        for (const auto& child : node.children) j["children"].push_back(ToJson(child));
    }
    return j;
}
