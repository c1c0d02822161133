#pragma once
// What the progression library adds to the scenes (app/scenes/Progression.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void ProgressionClasses();
void ProgressionGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
