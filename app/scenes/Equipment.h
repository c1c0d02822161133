#pragma once
// The fragments, briefcase tokens and briefcases of the game scene, with their windows.
namespace engine {
class GameObject;
}

namespace game {
// `windowRoot` holds the windows, `hudCanvas` the HUD's buttons.
void BuildEquipmentGameScene(engine::GameObject* windowRoot, engine::GameObject* hudCanvas);
}  // namespace game
