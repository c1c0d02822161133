#pragma once
// The fragments, briefcase tokens and briefcases of the game scene, with their windows.
namespace engine {
class Scene;
}

namespace game::scenes {
struct GameSceneParts;

// Hangs the briefcase windows on the windows' root and their button on the HUD.
void EquipmentGameScene(engine::Scene& scene, GameSceneParts& parts);
}  // namespace game::scenes
