// Stand-in for the geo-IP region detection (RegionController of the content subsystem), which
// replaces it: the region counts as known as soon as its stage runs, so start-up goes on
// offline with the fall-back region.
#pragma once
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

class RegionControllerStandin final : public engine::Component, public MasterFSM::IControlEntity {
public:
    bool IsActivated() const { return m_IsActivated; }

    MasterFSM::OperationStatus PreInit() override { return {true, false}; }
    MasterFSM::OperationStatus Initing() override {
        m_IsActivated = true;
        return {true, false};
    }
    MasterFSM::OperationStatus PostInit() override { return {true, false}; }

private:
    bool m_IsActivated = false;
};

HOLLIN_CLASS(RegionControllerStandin, .Stage("RegionLoadPhase", 0).IgnoreOtherStages());
