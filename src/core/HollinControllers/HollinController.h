#pragma once
#include <memory>

#include "core/Hollin/ApplicationContext.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

namespace HollinControllers {

// Builds the one container of the run from the class table and the start scene's live
// components, first thing in the start scene.
class HollinController final : public engine::Component, public MasterFSM::IControlEntity {
public:
    MasterFSM::OperationStatus Initing() override;
    void Init();

    Hollin::ApplicationContext* GetApplicationContext() const { return m_ApplicationContext.get(); }

private:
    std::shared_ptr<Hollin::ApplicationContext> m_ApplicationContext;
};

HOLLIN_CLASS(HollinController, .Stage("StartScenePhase0", -1000000));

}  // namespace HollinControllers
