#pragma once
// The start scene's ad SDK for tests of the start-up: it reports its initialisation a frame
// after its stage runs, as an SDK's callback would, and the start manager waits for it.
#include <functional>

#include "core/Controllers/DontDesctroyObject.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

class AdsSdkProbe final : public engine::Component, public MasterFSM::IControlEntity {
public:
    bool IsInitialized() const { return m_IsInitialized; }

    MasterFSM::OperationStatus Initing() override {
        StartCoroutine(InitializeSdk());
        return MasterFSM::kDone;
    }

    // Adds the probe, kept into the game scene, and points the start manager at it.
    static void Build(engine::Scene&);

private:
    engine::Routine InitializeSdk() {
        co_await engine::NextFrame{};
        m_IsInitialized = true;
    }
    bool m_IsInitialized = false;
};

HOLLIN_CLASS(AdsSdkProbe, .Stage("StartScenePhase1", 300).IgnoreOtherStages());

// Registers its classes, as a composition root does, adds the probe, kept into the game scene,
// and points the start manager at it.
inline void AdsSdkProbe::Build(engine::Scene&) {
    using StartManager = Scenes::StartScene::StartSceneStartManager::StartSceneStartManager;
    Hollin::Register<DontDesctroyObject, AdsSdkProbe>();
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<DontDesctroyObject>();
    auto* probe = services->AddComponent<AdsSdkProbe>();
    if (auto* manager = Hollin::Beans::Find<StartManager>())
        manager->m_References.m_AdsController = [ref = engine::Ref<AdsSdkProbe>(probe)] { return ref && ref.Get()->IsInitialized(); };
}
