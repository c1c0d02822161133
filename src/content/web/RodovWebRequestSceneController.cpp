#include "content/web/RodovWebRequestSceneController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Common::RodovWebRequestSystem {

MasterFSM::OperationStatus RodovWebRequestSceneController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void RodovWebRequestSceneController::Init() {
    GetGameObject()->DontDestroyOnLoad();
    if (m_HandleRequestsRoutine) return;
    if (!m_WebRequestController) {
        engine::Debug::LogError("RodovWebRequestSceneController >>> no request controller; requests stay queued");
        return;
    }
    m_HandleRequestsRoutine = StartCoroutine(m_WebRequestController->HandleRequests());
}

void RodovWebRequestSceneController::OnDestroy() {
    if (m_HandleRequestsRoutine) StopCoroutine(m_HandleRequestsRoutine);
    m_HandleRequestsRoutine = 0;
}

}  // namespace Common::RodovWebRequestSystem
