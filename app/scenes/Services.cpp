#include "scenes/Services.h"

#include "scenes/GameSceneParts.h"
#include "services/ServicesScenePrefab.h"

namespace game::scenes {

void ServicesStartScene(engine::Scene&) { ServicesScenePrefab::BuildStartScene(); }

void ServicesGameScene(engine::Scene&, GameSceneParts& parts) {
    ServicesScenePrefab::Build(parts.windowsRoot);
    ServicesScenePrefab::BuildHud(parts.hudCanvas);
}

}  // namespace game::scenes
