#pragma once
// The object trees of the prestige screens, as the scene would hold them: the overview with
// its line template, the confirmation, the note after a prestige, and the HUD's button.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/Prestige/PrestigeLine.h"
#include "ui/Windows/WindowPrefab.h"

class PrestigeScreensPrefab {
public:
    static engine::GameObject* BuildWindow(engine::GameObject* parent);
    static Windows::Prestige::PrestigeLine* BuildLine(engine::GameObject* parent);
    static engine::GameObject* BuildConfirmWindow(engine::GameObject* parent);
    static engine::GameObject* BuildPopup(engine::GameObject* parent);
    // The three windows under the window root and the controller's way to them.
    static void Build(engine::GameObject* windowsRoot);
    // The HUD's prestige button, under the treasures button.
    static ui::Button* BuildHudButton(engine::GameObject* hudCanvas);
};

WINDOW_PREFAB(PrestigeWindow, "PrestigeWindow", PrestigeScreensPrefab::BuildWindow);
WINDOW_PREFAB(PrestigeConfirmWindow, "PrestigeConfirmWindow", PrestigeScreensPrefab::BuildConfirmWindow);
