#pragma once
// What the content library adds to the scenes (app/scenes/Content.cpp).
namespace engine {
class Scene;
}

namespace game::scenes {

struct GameSceneParts;

// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void ContentClasses();
// Parts of it, for programs that need only them: the popup that says the device is offline,
// and the start scene's check for a newer version of the game.
void ContentNoInternetClasses();
void ContentVersionClasses();
void ContentStartScene(engine::Scene& scene);
void ContentGameScene(engine::Scene& scene, GameSceneParts& parts);

}  // namespace game::scenes
