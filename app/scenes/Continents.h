#pragma once
// What the continent mines add to the game scene.
namespace engine {
class GameObject;
}

namespace game::scenes {
// The continent task controllers, their windows under `windowsRoot` and the task-info button
// on `hudCanvas`.
void BuildContinentsGame(engine::GameObject* windowsRoot, engine::GameObject* hudCanvas);
}  // namespace game::scenes
