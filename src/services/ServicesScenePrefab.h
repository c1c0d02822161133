#pragma once
// The player services of the game scene as the scene would hold them: the settings and sound,
// the player profile, the local notifications, the support mail and the requests to rate the game, with their
// windows under the window root; and the developer tools.
#include "platform/engine/GameObject.h"

class ServicesScenePrefab {
public:
    static void Build(engine::GameObject* windowsRoot);
    // The services' parts of the HUD: the support mail's button, the test mode's hidden spot and cheat panel.
    static void BuildHud(engine::GameObject* hudCanvas);
    // The start scene knows nothing of the player yet; its test controller applies a stored test mode.
    static void BuildStartScene();
};
