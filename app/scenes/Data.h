#pragma once
// What the data library adds to the scenes (app/scenes/Data.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

void DataGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
