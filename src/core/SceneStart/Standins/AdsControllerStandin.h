// Stand-in for the advertising controller (AdsController of the advertising subsystem), which
// replaces it: the advertising SDK's initialisation callback is simulated one frame after its
// stage runs.
#pragma once
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class AdsControllerStandin final : public engine::Component, public MasterFSM::IControlEntity {
public:
    // Set in the SDK's initialisation callback.
    bool IsInitialized() const { return m_IsInitialized; }

    MasterFSM::OperationStatus PreInit() override { return {true, false}; }
    MasterFSM::OperationStatus Initing() override {
        StartCoroutine(InitializeSdk());
        return {true, false};
    }
    MasterFSM::OperationStatus PostInit() override { return {true, false}; }

private:
    engine::Routine InitializeSdk() {
        co_await engine::NextFrame{};
        m_IsInitialized = true;
    }
    bool m_IsInitialized = false;
};

HOLLIN_CLASS(AdsControllerStandin, .Stage("StartScenePhase1", 300).IgnoreOtherStages());
