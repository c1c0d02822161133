#pragma once
// What the content library adds to the scenes (app/scenes/Content.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

void ContentStartScene(engine::Scene& scene);
void ContentGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
