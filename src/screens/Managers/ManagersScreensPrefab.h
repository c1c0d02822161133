#pragma once
// The object tree of the managers window, as the scene would hold it (registered as the
// window prefab "ManagersWindow"), and its list card.
#include "platform/engine/GameObject.h"
#include "screens/Managers/ManagerBannerReview.h"
#include "screens/Managers/ManagerLine.h"
#include "ui/Windows/WindowPrefab.h"

namespace Windows::Managers {

class ManagersScreensPrefab {
public:
    static engine::GameObject* BuildWindow(engine::GameObject* parent);
    static ManagerLine* BuildLine(engine::GameObject* parent);
    // A card of the mine review; a shaft's card shows its share of the shafts' income.
    static ManagerBannerReview* BuildReviewBanner(engine::GameObject* parent, bool shaft);
    // The window under the window root.
    static void Build(engine::GameObject* windowsRoot) { BuildWindow(windowsRoot); }
};

WINDOW_PREFAB(ManagersWindow, "ManagersWindow", ManagersScreensPrefab::BuildWindow);

}  // namespace Windows::Managers
