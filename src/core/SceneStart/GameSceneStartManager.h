#pragma once
// The game scene's start-up: the container's hand-over, the saves, the gameplay controllers
// and the end stage, none of them gated.
#include <memory>
#include <vector>

#include "core/MasterFSM/MasterMachine.h"
#include "core/MasterFSM/MasterStartManager.h"
#include "core/SceneStart/GameScenePhases.h"
#include "core/SceneStart/IStartSceneManagers.h"
#include "platform/engine/Component.h"

namespace Scenes::GameScene::GameSceneStartManager {

class GameSceneStartManager final : public engine::Component, public Scenes::IStartSceneManagers {
public:
    void RestartPreviousStage() override;
    void ShowOrderedControllers();
    std::vector<MasterFSM::IControlEntity*> GetControlEntities() const { return m_MasterStartManager.GetControlEntities(); }
    MasterFSM::IMachine* GetMachine() const { return m_Machine.get(); }
    // The game scene's start-up has run to its end: the game is playing.
    bool IsStarted() const { return m_Machine && m_Machine->IsComplete(); }

    static std::unique_ptr<MasterFSM::MasterMachine> CreateMachine();

protected:
    void Start() override;

private:
    MasterFSM::MasterStartManager m_MasterStartManager;
    std::unique_ptr<MasterFSM::MasterMachine> m_Machine;
};

}  // namespace Scenes::GameScene::GameSceneStartManager
