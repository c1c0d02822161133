#pragma once
// Fades and locks a whole branch of the UI: alpha multiplies down the tree, and a group that
// is not interactable or does not block raycasts switches that off for everything below.
#include "platform/engine/Component.h"

namespace ui {

class CanvasGroup : public engine::Component {
public:
    ENGINE_CLONEABLE(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the walk up: groups above this one have no say below it.
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of every enabled group on `object` and above it.
    static State Effective(const engine::GameObject* object);
};

}  // namespace ui
