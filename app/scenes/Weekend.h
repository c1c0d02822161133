#pragma once
#include "platform/engine/Scene.h"

namespace game::scenes {
struct GameSceneParts;
// The weekend mine: its controllers, its records, its offers and its screens.
void WeekendGameScene(engine::Scene& scene, GameSceneParts& parts);
// The weekend's section of the shop page, once the shop is built.
void WeekendShopGameScene(engine::Scene& scene);
}  // namespace game::scenes
