#pragma once
// What the fortune wheel adds to the game scene.
namespace engine {
class Scene;
}

namespace game::scenes {
struct GameSceneParts;
// The wheel's record, config provider, tries, extra rewards, controller and view with its HUD
// button and windows.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void FortuneWheelClasses();
void FortuneWheelGameScene(engine::Scene& scene, GameSceneParts& parts);
}  // namespace game::scenes
