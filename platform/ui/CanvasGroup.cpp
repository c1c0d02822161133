#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace ui {

CanvasGroup::State CanvasGroup::Effective(const engine::GameObject* object) {
    State state;
    for (const engine::GameObject* g = object; g; g = g->GetParent()) {
        // Asked of every button at every refresh of its tint: the groups are visited in place.
        bool stop = false;
        g->ForEachComponent<CanvasGroup>([&](const CanvasGroup* group) {
            if (!group->IsEnabled()) return;
            state.alpha *= std::clamp(group->alpha, 0.f, 1.f);
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        });
        if (stop) break;
    }
    return state;
}

}  // namespace ui
