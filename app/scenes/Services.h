#pragma once
// What the services library adds to the scenes (app/scenes/Services.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void ServicesClasses();
void ServicesStartScene(engine::Scene& scene);
void ServicesGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
