#pragma once
// The object trees of the briefcase screens, as the scene would hold them: the briefcase
// window with its three briefcases and their information panels, the opening animation, the
// result window, the controller that wires them and the HUD button.
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowPrefab.h"

class BriefcaseScreensController;
class SuperManagerScreensController;

class BriefcaseScreensPrefab {
public:
    static engine::GameObject* BuildBriefcaseWindow(engine::GameObject* parent);
    static engine::GameObject* BuildResultWindow(engine::GameObject* parent);
    static engine::GameObject* BuildOpenAnimationWindow(engine::GameObject* parent);
    // Every window under the window root and the controller; the super managers' unlock window
    // is moved to the front so that it shows over the briefcase windows.
    static BriefcaseScreensController* Build(engine::GameObject* windowsRoot, SuperManagerScreensController* superManagerScreens);
    // The HUD's briefcase button, in the top row.
    static void BuildHudButton(engine::GameObject* hudCanvas, BriefcaseScreensController* screens);
};

WINDOW_PREFAB(BriefcaseWindow, "BriefcaseWindow", BriefcaseScreensPrefab::BuildBriefcaseWindow);
WINDOW_PREFAB(BriefcaseResultView, "ResultBriefcase", BriefcaseScreensPrefab::BuildResultWindow);
