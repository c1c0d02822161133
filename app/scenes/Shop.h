#pragma once
// What the shop adds to the scenes.
namespace engine {
class Scene;
}

namespace game::scenes {
// The store, the shop controller, the purchase delivery, the spender cohorts, the shop's
// reward collectors, the free chests and the shop's windows, in the game scene.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void ShopClasses();
void ShopGameScene(engine::Scene& scene);
}  // namespace game::scenes
