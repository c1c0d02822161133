/*
 * Reads a figure description and builds figures from it. FromJson checks the part paths against
 * the object tree while loading, so a bad asset is reported there and not when a figure is made.
 * Build creates the tree, then puts the components on its root and resolves the same paths to
 * renderers of the new figure.
 */
#include "production/Characters/FigureTemplate.h"

#include "production/Characters/Character.h"
#include "production/Characters/Face.h"
#include "platform/ui/AnimatorController.h"
#include "production/Views/AssetJson.h"

using namespace AssetJson;

namespace {
// Null when the path leads nowhere or its node has no sprite renderer.
ui::SpriteRenderer* RendererAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = SceneTemplate::Resolve(root, path);
    return node ? node->GetComponent<ui::SpriteRenderer>() : nullptr;
}
// Searches the description for the node that Face later looks up by name in the built tree.
bool HasFaceNode(const SceneNodeSpec& node) {
    if (node.name == "face1" && node.sprite) return true;
    for (const auto& child : node.children)
        if (HasFaceNode(child)) return true;
    return false;
}
}  // namespace

Character* FigureTemplate::Build(engine::GameObject* parent) const {
    engine::GameObject* root = tree.Build(parent);
    auto* character = root->AddComponent<Character>();
    // Must be set before FillFields below, which reads the sex to choose the face container.
    character->sexCharacter = sex;
    if (!animator.empty()) {
        auto* a = root->AddComponent<ui::Animator>();
        a->LoadController(animator);
        character->animator = a;
    }
    // For these parts an empty path means the figure has none. Skin and clothes paths skip this
    // test, so there "" stands for the root.
    auto optional = [&](const std::string& path) { return path.empty() ? nullptr : RendererAt(root, path); };
    character->hair = optional(hair);
    character->beard = optional(beard);
    character->equipment = optional(equipment);
    character->hat = optional(hat);
    character->auraManager = optional(aura);
    // Kept as an object, not a renderer, so the node needs no sprite.
    if (!cart_root.empty()) character->cart_root = SceneTemplate::Resolve(root, cart_root);
    for (const auto& path : skin) character->skin_sprites.emplace_back(RendererAt(root, path));
    for (const auto& slot : extraClothes) character->characterExtraClothes.push_back({RendererAt(root, slot.renderer), slot.type});
    // Comes last because FillFields searches the finished tree and the Character on the root.
    if (face) root->AddComponent<Face>()->FillFields();
    return character;
}

std::shared_ptr<FigureTemplate> FigureTemplate::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto t = std::make_shared<FigureTemplate>();
    if (!Has(json, "root")) Fail(where, "\"root\" missing");
    // The tree is read first: each RequirePath below checks against it.
    t->tree = SceneTemplate::FromJson(json.at("root"), Member(where, "root"));
    if (!Has(json, "character")) Fail(where, "\"character\" missing");
    const std::string at = Member(where, "character");
    const auto& c = Object(json.at("character"), at);
    t->sex = Enum<Sex>(c, "sex", at, ParseSex);
    t->animator = String(c, "animator", at, std::string());
    // Loads the controller only to prove that it can be read; Build loads it again by name for
    // each figure.
    if (!t->animator.empty() && !ui::AnimatorController::Load(t->animator))
        Fail(Member(at, "animator"), "animator \"" + t->animator + "\" could not be read");
    // A part left out yields an empty path and skips the check. The flag tells whether the node
    // must carry a sprite renderer, which only cart_root does without.
    auto part = [&](const char* key, bool sprite) {
        std::string path = String(c, key, at, std::string());
        if (!path.empty()) t->tree.RequirePath(path, Member(at, key), sprite);
        return path;
    };
    t->hair = part("hair", true);
    t->beard = part("beard", true);
    t->equipment = part("equipment", true);
    t->hat = part("hat", true);
    t->aura = part("aura", true);
    t->cart_root = part("cart_root", false);
    t->skin = Strings(c, "skin", at);
    for (std::size_t i = 0; i < t->skin.size(); ++i) t->tree.RequirePath(t->skin[i], Item(Member(at, "skin"), i), true);
    const auto& clothes = Array(c, "extra_clothes", at);
    // Checks the path while the slot still holds it, before the slot is moved into the list.
    for (std::size_t i = 0; i < clothes.size(); ++i) {
        std::string here = Item(Member(at, "extra_clothes"), i);
        Object(clothes[i], here);
        ClothesSlot slot{String(clothes[i], "renderer", here), Enum<ExtraClothes>(clothes[i], "type", here, ParseExtraClothes)};
        t->tree.RequirePath(slot.renderer, Member(here, "renderer"), true);
        t->extraClothes.push_back(std::move(slot));
    }
    // Read from the top level, beside "character", not inside it.
    t->face = Bool(json, "face", where, false);
    if (t->face && !HasFaceNode(t->tree.root)) Fail(Member(where, "face"), "the tree has no \"face1\" node with a sprite renderer");
    return t;
}
