#pragma once
// The start scene's stage names; the types carry nothing but their names.

namespace Scenes::StartScene::StartSceneStartManager {

struct StartScenePhase0 {};
struct StartScenePhase1 {};
struct StartScenePhasePingController {};  // no stage uses it
struct StartScenePhaseBundles {};
struct StartScenePhase2 {};
struct StartScenePhase2_LoadOtherBundles {};
struct StartSceneEndPhase {};

}  // namespace Scenes::StartScene::StartSceneStartManager
