// Stand-in for the start bundle manager (StartBundlesManager of the content subsystem), which
// replaces it: the start bundles are the copies shipped with the game, so they count as
// loaded as soon as its stage runs.
#pragma once
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

class StartBundlesManagerStandin final : public engine::Component, public MasterFSM::IControlEntity {
public:
    bool IsInitialized() const { return m_IsInitialized; }

    MasterFSM::OperationStatus PreInit() override { return {true, false}; }
    MasterFSM::OperationStatus Initing() override {
        m_IsInitialized = true;
        return {true, false};
    }
    MasterFSM::OperationStatus PostInit() override { return {true, false}; }

private:
    bool m_IsInitialized = false;
};

HOLLIN_CLASS(StartBundlesManagerStandin, .Stage("StartScenePhase2", 0));
