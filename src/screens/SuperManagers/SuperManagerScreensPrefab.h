#pragma once
// The object trees of the super managers' screens, as the scene would hold them: the
// collection, the upgrade window, the unlock reveal and the small popups, each registered as
// a window prefab, their cards, the scene controller that wires them and the HUD button.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/SuperManagers/SuperManagerCards.h"
#include "ui/Windows/WindowPrefab.h"

class SuperManagerScreensController;

class SuperManagerScreensPrefab {
public:
    static engine::GameObject* BuildCollectionWindow(engine::GameObject* parent);
    static engine::GameObject* BuildUpgradeWindow(engine::GameObject* parent);
    static engine::GameObject* BuildUnlockWindow(engine::GameObject* parent);
    static engine::GameObject* BuildGemsShortagePopup(engine::GameObject* parent);
    static engine::GameObject* BuildAlreadyAssignedPopup(engine::GameObject* parent);
    static engine::GameObject* BuildInfoWindow(engine::GameObject* parent);
    static engine::GameObject* BuildGetSuperManagerWindow(engine::GameObject* parent);
    static engine::GameObject* BuildMineCompletionPopup(engine::GameObject* parent);
    static engine::GameObject* BuildMineRestartPopup(engine::GameObject* parent);
    static SuperManagerCardWithPieces* BuildCardWithPieces(engine::GameObject* parent);
    static SuperManagerCard* BuildCard(engine::GameObject* parent);
    // Every window under the window root, the rarity views and the controller that opens them.
    static SuperManagerScreensController* Build(engine::GameObject* windowsRoot);
    // The HUD's super managers button, in the left column under the expedition button.
    static ui::Button* BuildHudButton(engine::GameObject* hudCanvas, SuperManagerScreensController* screens);
};

WINDOW_PREFAB(SuperManagersWindow, "SuperManagersWindow", SuperManagerScreensPrefab::BuildCollectionWindow);
WINDOW_PREFAB(UpGradeManagerWindow, "UpGradeManagerWindow", SuperManagerScreensPrefab::BuildUpgradeWindow);
WINDOW_PREFAB(UnlockSuperManagerAnimation, "UnlockSuperManagerAnimation", SuperManagerScreensPrefab::BuildUnlockWindow);
WINDOW_PREFAB(GemsShortagePopup, "GemsShortagePopup", SuperManagerScreensPrefab::BuildGemsShortagePopup);
WINDOW_PREFAB(SuperManagerAlreadyAssignedPopup, "SuperManagerAlreadyAssignedPopup", SuperManagerScreensPrefab::BuildAlreadyAssignedPopup);
WINDOW_PREFAB(SuperManagerInfoWindow, "SuperManagerInfoWindow", SuperManagerScreensPrefab::BuildInfoWindow);
WINDOW_PREFAB(GetSuperManagerWindow, "GetSuperManagerWindow", SuperManagerScreensPrefab::BuildGetSuperManagerWindow);
WINDOW_PREFAB(MineCompletionPopup, "MineCompletionPopup", SuperManagerScreensPrefab::BuildMineCompletionPopup);
WINDOW_PREFAB(MineRestartPopup, "MineRestartPopup", SuperManagerScreensPrefab::BuildMineRestartPopup);
