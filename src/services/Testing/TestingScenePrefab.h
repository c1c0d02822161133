#pragma once
// The developer tools as the scenes hold them: the test controller in both scenes; in the
// game scene the hidden spot and its code field on the HUD, the cheat panel inside the HUD's
// developer panel with its statistics page, and the frame-rate display.
#include "platform/engine/GameObject.h"

class TestingScenePrefab {
public:
    static void BuildStartScene();
    // `hudCanvas`: the HUD canvas with its bottom panel's "cheats_button" and "DebugPanel".
    static void BuildGameScene(engine::GameObject* hudCanvas);

    // Canvas units of the hidden spot: the top-left corner of the screen.
    static constexpr float kSpotSize = 120;
};
