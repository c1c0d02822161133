#pragma once
// What the ui library adds to the scenes (app/scenes/Ui.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void UiClasses();
void UiGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
