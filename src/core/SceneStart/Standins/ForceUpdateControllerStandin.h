// Stand-in for the forced-update check (ForceUpdateController of the content subsystem),
// which replaces it: without a live-ops server no minimal version arrives, so the check
// reports no forced update as soon as its stage runs, as the real one does offline.
#pragma once
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

class ForceUpdateControllerStandin final : public engine::Component, public MasterFSM::IControlEntity {
public:
    // While the minimal version is awaited: true and false.
    bool IsForceUpdate = true;
    bool IsGetServerDatas = false;

    MasterFSM::OperationStatus PreInit() override { return {true, false}; }
    MasterFSM::OperationStatus Initing() override {
        IsForceUpdate = false;
        IsGetServerDatas = true;
        return {true, false};
    }
    MasterFSM::OperationStatus PostInit() override { return {true, false}; }
};

HOLLIN_CLASS(ForceUpdateControllerStandin, .Stage("StartScenePhase1", 150));
