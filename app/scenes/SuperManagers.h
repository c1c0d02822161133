#pragma once
// What the supermanagers library adds to the scenes (app/scenes/SuperManagers.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

void SuperManagersGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
