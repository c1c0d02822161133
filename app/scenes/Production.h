#pragma once
// What the production library adds to the scenes (app/scenes/Production.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void ProductionClasses();
void ProductionStartScene(engine::Scene& scene);
void ProductionGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
