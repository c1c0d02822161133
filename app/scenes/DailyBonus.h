#pragma once
// What the daily bonus adds to the game scene.
namespace engine {
class Scene;
}

namespace game::scenes {
// The daily bonus controller, its window of day cards and the reward-received pop-up with
// its fly-in to the HUD's counters.
void DailyBonusGameScene(engine::Scene& scene);
}  // namespace game::scenes
