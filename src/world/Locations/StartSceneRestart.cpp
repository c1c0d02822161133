#include "world/Locations/StartSceneRestart.h"

#include "core/SceneStart/StartSceneStartManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

void StartSceneRestart::RestartPreviousStage() {
    using Scenes::StartScene::StartSceneStartManager::StartSceneStartManager;
    if (auto* manager = engine::Engine::Get().FindObjectOfType<StartSceneStartManager>()) manager->RestartPreviousStage();
    else engine::Debug::LogError("StartSceneRestart >>> no start manager to step back");
}
