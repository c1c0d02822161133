#pragma once
// What the progression library adds to the scenes (app/scenes/Progression.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

void ProgressionGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
