#pragma once
// What the world library adds to the scenes (app/scenes/World.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void WorldClasses();
void WorldStartScene(engine::Scene& scene);
void WorldGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
