#pragma once
#include "platform/engine/Scene.h"

namespace game::scenes {
struct GameSceneParts;
// The weekend mine: its controllers, its records, its offers and its screens.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void WeekendClasses();
void WeekendGameScene(engine::Scene& scene, GameSceneParts& parts);
// The weekend's section of the shop page, once the shop is built.
void WeekendShopGameScene(engine::Scene& scene);
}  // namespace game::scenes
