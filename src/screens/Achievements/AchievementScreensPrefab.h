#pragma once
// The object trees of the treasure screens, as the scene would hold them: the treasures
// window (registered as the window prefab "AchievementWindow"), its tile and the top popup on
// a canvas of its own above the windows.
#include "platform/engine/GameObject.h"
#include "screens/Achievements/AchievementView.h"
#include "screens/Achievements/NewAchievementTopPopup.h"
#include "ui/Windows/WindowPrefab.h"

class AchievementScreensPrefab {
public:
    // Sorted above the window canvas, so an announcement shows over any window.
    static constexpr int kTopPopupSortingOrder = 120;

    static engine::GameObject* BuildWindow(engine::GameObject* parent);
    static AchievementView* BuildTile(engine::GameObject* parent);
    static NewAchievementTopPopup* BuildTopPopup();
    // Both screens, the window under the window root.
    static void Build(engine::GameObject* windowsRoot);
    // The HUD's treasures button, at the top left under the indicator row.
    static ui::Button* BuildHudButton(engine::GameObject* hudCanvas);
};

WINDOW_PREFAB(AchievementWindow, "AchievementWindow", AchievementScreensPrefab::BuildWindow);
