#pragma once
namespace game {
inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kGameScene = "Game";
// Registers the builders of the game's scenes with the scene manager.
void RegisterScenes();
}  // namespace game
