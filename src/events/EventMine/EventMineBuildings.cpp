/*
 * Gives each theme its own trade piece and lift head by wrapping the plain prefabs.
 * `RegisterViews` hands each theme name to `RegisterReskin`, which stores a factory under the
 * theme's view name; the plain piece is built and its sprite swapped later, when a view is asked
 * for.
 */
#include "events/EventMine/EventMineBuildings.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Renderer.h"
#include "production/Lift/LiftPrefab.h"
#include "production/Trade/TradePrefab.h"
#include "production/Views/LineViewPrefab.h"

using engine::GameObject;

namespace {

// The plain piece `base` with the sprite of its `child` (the root itself when empty) replaced.
void RegisterReskin(const std::string& name, const char* base, const std::string& child, const std::string& sprite) {
    if (LineViewPrefab::Has(name)) return;
    // `base` is captured as a pointer, so its text must outlive the registered factory.
    LineViewPrefab::Register(name, [base, child, sprite](GameObject* parent) -> GameObject* {
        GameObject* root = LineViewPrefab::Instantiate(base, parent);
        if (!root) return nullptr;
        GameObject* holder = child.empty() ? root : root->Find(child);
        // Without the child or its renderer the piece is still returned, with the plain picture.
        if (auto* renderer = holder ? holder->GetComponent<ui::SpriteRenderer>() : nullptr) renderer->sprite = sprite;
        return root;
    });
}

}  // namespace

const std::vector<std::string>& EventMineBuildings::Themes() {
    static const std::vector<std::string> themes{"burger", "pizza", "winter"};
    return themes;
}

void EventMineBuildings::RegisterViews() {
    TradePrefab::RegisterViews();
    LiftPrefab::RegisterViews();
    for (const std::string& theme : Themes()) {
        RegisterReskin(TradeView(theme), TradePrefab::kView, {}, "event_warehouse_" + theme);
        RegisterReskin(LiftView(theme), LiftPrefab::kHead, "head", "event_lift_head_" + theme);
    }
}
