#pragma once
// The fragments, briefcase tokens, briefcases and equipment of the game scene, with their windows.
namespace engine {
class Scene;
}

namespace game::scenes {
struct GameSceneParts;

// Hangs the briefcase and equipment windows on the windows' root and the briefcase button on the HUD.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void EquipmentClasses();
void EquipmentGameScene(engine::Scene& scene, GameSceneParts& parts);
}  // namespace game::scenes
