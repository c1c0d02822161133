#pragma once
// What the subsystems' builders of the game scene hand on to the later ones: the objects that
// a later subsystem hangs its own on. Each builder fills in what it makes and reads only what
// the builders called before it filled in (app/Scenes.cpp calls them in order).
namespace engine {
class GameObject;
}
class BoosterController;

namespace game::scenes {

struct GameSceneParts {
    // production: the shaft column, where the next shaft would be, and where the coins of a
    // sale start (the warehouse); none when the scene has no such line.
    engine::GameObject* shaftColumn = nullptr;
    engine::GameObject* saleCoinsStart = nullptr;
    // world: the object that holds the reward collectors, receivers and view configurators.
    engine::GameObject* rewards = nullptr;
    // progression: the booster controller, whose icons the HUD shows.
    BoosterController* boosters = nullptr;
    // ui: the HUD's canvas and the root of the windows.
    engine::GameObject* hudCanvas = nullptr;
    engine::GameObject* windowsRoot = nullptr;
};

}  // namespace game::scenes
