// Stand-in for the content bundle controller (AssetBundleController of the content
// subsystem), which replaces it: there is no manifest to fetch, so it reports itself
// initialised one frame after its stage runs, in the background as the real load does.
#pragma once
#include "core/MasterFSM/MasterMachine.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class AssetBundleControllerStandin final : public engine::Component, public MasterFSM::IControlEntity {
public:
    bool IsInitialized() const { return m_IsInitialized; }

    MasterFSM::OperationStatus PreInit() override { return {true, false}; }
    MasterFSM::OperationStatus Initing() override {
        StartCoroutine(LoadManifest());
        return {true, true};
    }
    MasterFSM::OperationStatus PostInit() override { return {true, false}; }

private:
    engine::Routine LoadManifest() {
        co_await engine::NextFrame{};
        m_IsInitialized = true;
    }
    bool m_IsInitialized = false;
};

HOLLIN_CLASS(AssetBundleControllerStandin, .Stage("StartScenePhaseBundles", 0).IgnoreOtherStages());
