#pragma once
// What the jackpot adds to the game scene.
namespace engine {
class Scene;
}

namespace game::scenes {
struct GameSceneParts;

// The jackpot controller with its mole button on the HUD and its windows under the window root.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void JackpotClasses();
void JackpotGameScene(engine::Scene& scene, GameSceneParts& parts);
}  // namespace game::scenes
