#pragma once
// The game scene's stage names; the types carry nothing but their names.

namespace Scenes::GameScene::GameSceneStartManager {

struct GameScenePhase0 {};
struct GameScenePhase1 {};
struct GameScenePhase2 {};
struct GameSceneEndPhase {};

}  // namespace Scenes::GameScene::GameSceneStartManager
