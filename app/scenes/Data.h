#pragma once
// What the data library adds to the scenes (app/scenes/Data.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void DataClasses();
void DataGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
