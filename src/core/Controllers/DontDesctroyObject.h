#pragma once
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

// Keeps its own root object, with everything on and below it, alive into the game scene.
class DontDesctroyObject final : public engine::Component, public MasterFSM::IControlEntity {
public:
    MasterFSM::OperationStatus PreInit() override { return {true, false}; }
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override { return {true, false}; }
};

HOLLIN_CLASS(DontDesctroyObject, .Stage("StartScenePhase1", -20000).IgnoreOtherStages());
