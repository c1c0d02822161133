#pragma once
// What the core library adds to the scenes (app/scenes/Core.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void CoreClasses();
void CoreStartScene(engine::Scene& scene);

}  // namespace game::scenes
