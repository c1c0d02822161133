#pragma once
// What the event mine adds to the game scene.
namespace engine {
class Scene;
}

namespace game::scenes {
struct GameSceneParts;
// The event mine's controller and its tasks, its windows, its HUD element and the event
// island's entry on the world map.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void EventMineClasses();
void EventMineGameScene(engine::Scene& scene, GameSceneParts& parts);
// The event's coin on the shop's instant-cash cards, once the shop is built.
void EventMineShopGameScene(engine::Scene& scene);
}  // namespace game::scenes
