#pragma once
// Starts the request pump in the start scene and keeps it running into the game scene.
#include "content/web/IRodovWebRequestController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"

namespace Common::RodovWebRequestSystem {

class RodovWebRequestSceneController final : public engine::Component, public Hollin::Injectable, public MasterFSM::IControlEntity {
public:
    MasterFSM::OperationStatus Initing() override;
    void Init();
    bool IsPumping() const { return m_HandleRequestsRoutine != 0; }

protected:
    void OnDestroy() override;

private:
    Hollin::Inject<IRodovWebRequestController> m_WebRequestController{this};
    engine::RoutineHandle m_HandleRequestsRoutine = 0;
};

HOLLIN_CLASS(RodovWebRequestSceneController,
             .MonoController().InContext<Hollin::GlobalContext>().Implements<MasterFSM::IControlEntity>().Stage("RegionLoadPhase", 52).IgnoreOtherStages());

}  // namespace Common::RodovWebRequestSystem
