#pragma once
// What the screens library adds to the scenes (app/scenes/Screens.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

void ScreensGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
