#pragma once
// What the continent mines add to the game scene.
namespace engine {
class Scene;
}

namespace game::scenes {
struct GameSceneParts;

// The continent task controllers, their windows on the windows' root and the task-info button
// on the HUD.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void ContinentsClasses();
void ContinentsGameScene(engine::Scene& scene, GameSceneParts& parts);
}  // namespace game::scenes
