#pragma once
// Steps the start scene's start-up back to the stage before the waiting one (a failed
// start download asks again that way); logged when there is no start manager.
namespace StartSceneRestart {
void RestartPreviousStage();
}
