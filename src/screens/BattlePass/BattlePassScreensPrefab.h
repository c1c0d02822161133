#pragma once
// Builds the pass windows under the windows root and hands the view manager its references.
namespace engine {
class GameObject;
}
class BattlePassViewManager;

namespace BattlePassScreensPrefab {

// The template names the skins refer to (the booster pass's HUD icon).
inline constexpr const char* kBoosterIconPrefab = "BattlePassBoosterIcon";

// Every pass window, wired into `manager`; the HUD icon template is registered once.
void Build(engine::GameObject* windowsRoot, BattlePassViewManager& manager);

}  // namespace BattlePassScreensPrefab
