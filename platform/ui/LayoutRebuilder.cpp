#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystems.h"

namespace ui {

namespace {

int Depth(const engine::GameObject* g) {
    int d = 0;
    for (; g; g = g->GetParent()) ++d;
    return d;
}

bool IsBelow(const engine::GameObject* g, const engine::GameObject* root) {
    for (; g; g = g->GetParent())
        if (g == root) return true;
    return false;
}

void Rebuild(std::vector<LayoutController*> controllers) {
    std::erase_if(controllers, [](LayoutController* c) { return !c->IsActiveAndEnabled(); });
    if (controllers.empty()) return;
    struct Entry {
        LayoutController* controller;
        int order;
        int depth;
    };
    std::vector<Entry> entries;
    for (auto* c : controllers) entries.push_back({c, c->Order(), Depth(c->GetGameObject())});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.order == 0 ? a.depth > b.depth : a.depth < b.depth;
    });
    for (int axis = 0; axis < 2; ++axis) {
        LayoutUtility::BeginPass();
        for (auto& e : entries) {
            e.controller->SetLayout(axis);
            // Sizes set here change what the next controllers measure.
            LayoutUtility::BeginPass();
        }
        LayoutUtility::EndPass();
    }
}

}  // namespace

void LayoutRebuilder::RebuildAll() { Rebuild(UiSystems::State().layoutControllers); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->GetGameObject()) return;
    std::vector<LayoutController*> below;
    for (auto* c : UiSystems::State().layoutControllers)
        if (IsBelow(c->GetGameObject(), root->GetGameObject())) below.push_back(c);
    Rebuild(std::move(below));
}

}  // namespace ui
