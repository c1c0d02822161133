#pragma once
#include "core/Hollin/IApplicationContext.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

namespace HollinControllers {

// Hands the container over to the game scene, first thing there: the start scene's own
// components leave it, the game scene's come in, and every bean is configured again so its
// fields point at the game scene's beans.
class HollinSecondaryController final : public engine::Component, public MasterFSM::IControlEntity {
public:
    MasterFSM::OperationStatus Initing() override;
    void Init();

    Hollin::IApplicationContext* GetApplicationContext() const { return m_ApplicationContext; }

private:
    Hollin::IApplicationContext* m_ApplicationContext = nullptr;
};

HOLLIN_CLASS(HollinSecondaryController, .Stage("GameScenePhase0", -1000000));

}  // namespace HollinControllers
