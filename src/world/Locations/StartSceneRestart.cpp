/*
 * Counts each step back, keeps its cause and passes the request to the start manager, or logs an
 * error when Beans finds none.
 */
#include "world/Locations/StartSceneRestart.h"

#include "core/SceneStart/StartSceneStartManager.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace StartSceneRestart {

namespace {
int s_Restarts = 0;
std::string& Cause() {
    static std::string cause;
    return cause;
}
}  // namespace

void RestartPreviousStage(const std::string& cause) {
    using Scenes::StartScene::StartSceneStartManager::StartSceneStartManager;
    ++s_Restarts;
    // An empty cause leaves the former one standing, so LastCause may tell of an earlier restart
    // than the newest counted.
    if (!cause.empty()) Cause() = cause;
    if (auto* manager = Hollin::Beans::Find<StartSceneStartManager>()) manager->RestartPreviousStage();
    else engine::Debug::LogError("StartSceneRestart >>> no start manager to step back");
}

int Restarts() { return s_Restarts; }
const std::string& LastCause() { return Cause(); }

}  // namespace StartSceneRestart
