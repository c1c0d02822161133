#pragma once
// What the core library adds to the scenes (app/scenes/Core.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

void CoreStartScene(engine::Scene& scene);

}  // namespace game::scenes
