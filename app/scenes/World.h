#pragma once
// What the world library adds to the scenes (app/scenes/World.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

void WorldStartScene(engine::Scene& scene);
void WorldGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
