#pragma once
// What the shop adds to the scenes.
namespace engine {
class Scene;
}

namespace game::scenes {
// The store, the shop controller, the purchase delivery, the spender cohorts and the shop's
// reward collectors, in the game scene.
void ShopGameScene(engine::Scene& scene);
}  // namespace game::scenes
