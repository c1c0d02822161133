// Stand-in for the new-version bundle loader (NewVersionController of the content subsystem),
// which replaces it: there are no start load requesters yet, so it counts as initialised as
// soon as its stage runs.
#pragma once
#include "core/MasterFSM/MasterMachine.h"
#include "core/SceneStart/SceneParticipants.h"
#include "platform/engine/Component.h"

class NewVersionControllerStandin final : public engine::Component, public MasterFSM::IControlEntity {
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

SCENE_PARTICIPANT_AS(NewVersionControllerStandin, "NewVersionController");
