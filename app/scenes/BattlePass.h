#pragma once
// What the battle passes add to the scenes.
namespace engine {
class Scene;
}

namespace game::scenes {
// The three passes' records, the controller that runs them, their config parsers, countdowns
// and reward collectors, in the game scene.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void BattlePassClasses();
void BattlePassGameScene(engine::Scene& scene);
}  // namespace game::scenes
