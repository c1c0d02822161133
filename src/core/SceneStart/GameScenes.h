#pragma once
// The builders of the game's two scenes: the start scene with its start manager, the
// container's boot and the scene loader; the game scene with its start manager and the
// container's hand-over. Everything else, the start-up services and their stand-ins
// included, comes through SceneContent (the composition root in app/ composes it).
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"

namespace Scenes {

inline constexpr const char* StartSceneName = "Start";
inline constexpr const char* GameSceneName = "Game";

struct SceneContent {
    // Run after the scene's own objects are made, in order.
    std::vector<std::function<void(engine::Scene&)>> start;
    std::vector<std::function<void(engine::Scene&)>> game;
};

void RegisterGameScenes(SceneContent content = {});

// The tips under the start scene's loading bar (localization keys).
const std::vector<std::string>& LoadingTips();

}  // namespace Scenes
