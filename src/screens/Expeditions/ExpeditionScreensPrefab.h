#pragma once
// The object trees of the expedition screens, as the scene would hold them: the window with
// its list of cards under the landscape, the reward popup, and the HUD's button.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/Expeditions/ExpeditionObject.h"
#include "ui/Windows/WindowPrefab.h"

class ExpeditionScreensPrefab {
public:
    static engine::GameObject* BuildWindow(engine::GameObject* parent);
    static ExpeditionObject* BuildCard(engine::GameObject* parent, float y);
    // The window under the window root and the controller's way to it.
    static void Build(engine::GameObject* windowsRoot);
    // The HUD's expedition button, under the research button.
    static ui::Button* BuildHudButton(engine::GameObject* hudCanvas);
};

WINDOW_PREFAB(ExpeditionWindow, "ExpeditionWindow", ExpeditionScreensPrefab::BuildWindow);
