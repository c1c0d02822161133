#pragma once
// What the desktop's platform services add to the scenes (app/scenes/DesktopServices.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

void DesktopServicesGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
