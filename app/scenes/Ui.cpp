#include "scenes/Ui.h"

#include "scenes/GameSceneParts.h"
#include "ui/Hud/HudPrefab.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace game::scenes {

// The camera over the mine and the HUD over both; full-screen windows switch the camera off.
void UiGameScene(engine::Scene&, GameSceneParts& parts) {
    HudPrefab::Objects hud = HudPrefab::Build(parts.saleCoinsStart);
    WindowSystemObjects windows = WindowSystemBuilder::Build(hud.camera);
    parts.hudCanvas = hud.canvas;
    parts.windowsRoot = windows.root;
}

}  // namespace game::scenes
