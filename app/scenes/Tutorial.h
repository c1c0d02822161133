#pragma once
namespace engine {
class Scene;
}

namespace game::scenes {

// The forced tutorial's blocks in the game scene, with its arrows and panel.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void TutorialClasses();
void BuildTutorialGameScene(engine::Scene& scene);

// A headless run has nobody to follow the arrow: this taps the running step's target, at its
// place on the screen, as a player would. False when no step points anywhere now.
bool TapTutorialTarget();

}  // namespace game::scenes
