#include "scenes/Ui.h"

#include "scenes/GameSceneParts.h"
#include "ui/Hud/HudPrefab.h"
#include "ui/Windows/WindowSystemBuilder.h"
#include "ui/Hud/GUIController.h"
#include "ui/Map/MapProducer.h"
#include "ui/Windows/WindowController.h"
#include "ui/Camera/CameraController.h"
#include "ui/Windows/WindowsBundlesLoader.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

// The camera over the mine and the HUD over both; full-screen windows switch the camera off.
// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void UiClasses() {
    Hollin::Register<::GUIController,
                     ::MapProducer,
                     ::WindowController,
                     ::CameraController,
                     ::WindowsBundlesLoader>();
}

void UiGameScene(engine::Scene&, GameSceneParts& parts) {
    HudPrefab::Objects hud = HudPrefab::Build(parts.saleCoinsStart);
    WindowSystemObjects windows = WindowSystemBuilder::Build(hud.camera);
    parts.hudCanvas = hud.canvas;
    parts.windowsRoot = windows.root;
}

}  // namespace game::scenes
