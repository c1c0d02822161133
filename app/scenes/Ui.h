#pragma once
// What the ui library adds to the scenes (app/scenes/Ui.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

void UiGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
