#include "Scenes.h"

#include <memory>

#include "core/MasterFSM/MasterMachine.h"
#include "core/MasterFSM/MasterStartManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace game {

namespace {
// Runs the start-up machine of the start scene. Its stages fill in as the controllers
// that take part in them are built.
class StartSceneRunner final : public engine::Component {
protected:
    void Start() override {
        m_Manager.Init();
        for (const char* name : {"StartScenePhase0", "RegionLoadPhase", "StartScenePhaseBundles", "StartScenePhase1",
                                 "StartScenePhase2", "StartScenePhase2_LoadOtherBundles", "StartSceneEndPhase"})
            m_Machine.AddStage(std::make_unique<MasterFSM::MasterStage>(name, name));
        m_Manager.SetByAttributes(m_Machine);
        StartCoroutine(m_Machine.Init());
    }

private:
    MasterFSM::MasterStartManager m_Manager;
    MasterFSM::MasterMachine m_Machine;
};
}  // namespace

void RegisterScenes() {
    engine::SceneManager::RegisterScene(kStartScene, [](engine::Scene&) {
        engine::GameObject::Create("StartSceneStartManager")->AddComponent<StartSceneRunner>();
    });
}

}  // namespace game
