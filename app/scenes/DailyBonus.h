#pragma once
// What the daily bonus adds to the game scene.
namespace engine {
class Scene;
}

namespace game::scenes {
// The daily bonus controller, its window of day cards and the reward-received pop-up with
// its fly-in to the HUD's counters.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void DailyBonusClasses();
void DailyBonusGameScene(engine::Scene& scene);
}  // namespace game::scenes
