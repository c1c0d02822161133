// Stand-in for the bundle load requester (BundlesDataLoadRequester of the content subsystem),
// which replaces it: the built-in localization stands in for the "common/localization"
// bundle, so the request counts as completed as soon as its stage runs.
#pragma once
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

class BundlesDataLoadRequesterStandin final : public engine::Component, public MasterFSM::IControlEntity {
public:
    bool IsLocalizeWasLoaded() const { return m_IsLocalizeWasLoaded; }

    MasterFSM::OperationStatus PreInit() override { return {true, false}; }
    MasterFSM::OperationStatus Initing() override {
        m_IsLocalizeWasLoaded = true;
        return {true, false};
    }
    MasterFSM::OperationStatus PostInit() override { return {true, false}; }

private:
    bool m_IsLocalizeWasLoaded = false;
};

HOLLIN_CLASS(BundlesDataLoadRequesterStandin, .Stage("StartScenePhaseBundles", 100).IgnoreOtherStages());
