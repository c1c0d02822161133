#pragma once
// What the supermanagers library adds to the scenes (app/scenes/SuperManagers.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void SuperManagersClasses();
// The effect engine and its kinds alone (part of SuperManagersClasses).
void SuperManagerEffectsClasses();
void SuperManagersGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
