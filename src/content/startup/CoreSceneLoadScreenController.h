#pragma once
// The game scene's loading picture: it covers the scene from its first frame and goes only
// when the last participant of the scene's start-up has finished, so the player never sees a
// mine whose controllers are still starting.
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"

namespace Common::AssetBundles {

class LoadScreen final : public engine::Component {
public:
    // A full-screen picture on a canvas of its own under `parent` (or at the root), shown.
    static LoadScreen* Create(engine::GameObject* parent = nullptr);
    void SetActive() { GetGameObject()->SetActive(true); }
    void SetInactive() { GetGameObject()->SetActive(false); }
};

class CoreSceneLoadScreenController final : public engine::Component, public MasterFSM::IControlEntity {
public:
    MasterFSM::OperationStatus PostInit() override {
        if (m_LoadScreen) m_LoadScreen->SetInactive();
        return MasterFSM::kDone;
    }

    // Set by the scene's builder.
    engine::Ref<LoadScreen> m_LoadScreen;
};

HOLLIN_CLASS(CoreSceneLoadScreenController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameSceneEndPhase", 1000000).IgnoreOtherStages());

}  // namespace Common::AssetBundles
