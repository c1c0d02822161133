#pragma once
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

// Keeps its own root object, with everything on and below it, alive into the game scene.
class DontDesctroyObject final : public engine::Component, public MasterFSM::IControlEntity {
public:
    MasterFSM::OperationStatus Initing() override;
};

HOLLIN_CLASS(DontDesctroyObject, .Stage("StartScenePhase1", -20000).IgnoreOtherStages());
