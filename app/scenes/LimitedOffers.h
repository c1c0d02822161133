#pragma once
// What the special offers add to the game scene.
namespace engine {
class Scene;
}

namespace game::scenes {
// The dragon offer with the fragment packs, the elemental offer and the worker skin offer,
// and the shop window's section of fragment offers. After the shop's part of the scene.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void LimitedOffersClasses();
void LimitedOffersGameScene(engine::Scene& scene);
}  // namespace game::scenes
