#pragma once
// Steps the start scene's start-up back to the stage before the waiting one (a failed
// start download asks again that way); logged when there is no start manager.
#include <string>

namespace StartSceneRestart {
// `cause` names what could not be had ("the bundle common/balance").
void RestartPreviousStage(const std::string& cause = {});
// Restarts asked for since the process started, and the cause of the last one: a start that
// keeps stepping back for the same missing content cannot finish, and the program says so.
int Restarts();
const std::string& LastCause();
}  // namespace StartSceneRestart
