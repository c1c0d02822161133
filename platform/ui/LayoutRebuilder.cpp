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

struct Entry {
    LayoutController* controller;
    int order;
    int depth;
    std::size_t index;  // in the list given: equal entries keep their order
};

int s_Depth = 0;
std::uint64_t s_Pass = 0;

void Rebuild(const std::vector<LayoutController*>& controllers) {
    // The whole UI is laid out every frame: its list stays between frames, so a warm frame
    // allocates nothing. A rebuild from inside a layout takes a list of its own.
    static std::vector<Entry> shared;
    int& depth = s_Depth;
    std::vector<Entry> nested;
    std::vector<Entry>& entries = depth == 0 ? shared : nested;
    entries.clear();
    for (std::size_t i = 0; i < controllers.size(); ++i)
        if (LayoutController* c = controllers[i]; c->IsActiveAndEnabled())
            entries.push_back({c, c->Order(), Depth(c->GetGameObject()), i});
    if (entries.empty()) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.order == 0 ? a.depth > b.depth : a.depth < b.depth;
        return a.index < b.index;
    });
    if (depth == 0) ++s_Pass;
    ++depth;
    struct Leave {
        ~Leave() { --s_Depth; }
    } leave;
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

std::uint64_t LayoutRebuilder::RunningPass() { return s_Depth > 0 ? s_Pass : 0; }

void LayoutRebuilder::RebuildAll() { Rebuild(UiSystems::State().layoutControllers); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->GetGameObject()) return;
    std::vector<LayoutController*> below;
    for (auto* c : UiSystems::State().layoutControllers)
        if (IsBelow(c->GetGameObject(), root->GetGameObject())) below.push_back(c);
    Rebuild(std::move(below));
}

}  // namespace ui
