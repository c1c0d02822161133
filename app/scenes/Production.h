#pragma once
// What the production library adds to the scenes (app/scenes/Production.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

void ProductionStartScene(engine::Scene& scene);
void ProductionGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
