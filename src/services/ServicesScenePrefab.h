#pragma once
// The player services of the game scene as the scene would hold them: the settings and sound,
// the player profile, the local notifications, the support mail and the requests to rate the game, with their
// windows under the window root.
#include "platform/engine/GameObject.h"

class ServicesScenePrefab {
public:
    static void Build(engine::GameObject* windowsRoot);
    // The services' buttons on the HUD (the support mail's).
    static void BuildHud(engine::GameObject* hudCanvas);
    // The start scene knows nothing of the player yet.
    static void BuildStartScene();
};
