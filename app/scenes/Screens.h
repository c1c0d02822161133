#pragma once
// What the screens library adds to the scenes (app/scenes/Screens.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void ScreensClasses();
void ScreensGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
