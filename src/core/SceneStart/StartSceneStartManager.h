#pragma once
// The start scene's start-up: seven stages, from the container through region, bundles,
// services, remote data and start bundles to the game-scene load, each opened by the flags
// of the services the scene's builder points it at.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/Beans.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/MasterFSM/MasterStartManager.h"
#include "core/SceneStart/IStartSceneManagers.h"
#include "core/SceneStart/StartScenePhases.h"
#include "platform/engine/Component.h"

namespace Scenes::StartScene::StartSceneStartManager {

class StartSceneStartManager final : public engine::Component, public Scenes::IStartSceneManagers {
public:
    // How each gating service reports its state; set by the scene's builder. A source that is
    // not set is reported once and does not hold its stage back.
    struct References {
        std::function<bool()> m_AdsController;            // the advertising SDK has initialised
        std::function<bool()> m_StartBundleManager;       // all start bundles loaded
        std::function<bool()> m_NewVersionController;     // every start load requester finished
        std::function<bool()> m_AssetBundlesController;   // the bundle manifest is loaded
        std::function<bool()> m_ForceUpdateController;    // no forced update, and the server data is in
        std::function<bool()> m_BundlesDataLoadRequester; // the localization bundle request completed
        // The region controller is found among the participants by its identity key.
        std::string m_RegionControllerKey;
        std::function<bool(MasterFSM::IControlEntity&)> m_RegionActivated;
    };

    References m_References;

    void RestartPreviousStage() override;
    // Developer aid: logs the stage tree of a freshly built machine.
    void ShowOrderedControllers();
    std::vector<MasterFSM::IControlEntity*> GetControlEntities() const { return m_MasterStartManager.GetControlEntities(); }
    MasterFSM::IMachine* GetMachine() const { return m_Machine.get(); }

    // The scene's stages in run order, their predicates reading `references` (and the region
    // controller, when there is one).
    static std::unique_ptr<MasterFSM::MasterMachine> CreateMachine(const References& references, MasterFSM::IControlEntity* regionController);

protected:
    // Enters the manager in the container's type index, where the scene's services find it.
    void Awake() override { m_Entry = Hollin::Beans::EnterObject(this); }
    void Start() override;

private:
    engine::Subscription m_Entry;
    MasterFSM::MasterStartManager m_MasterStartManager;
    std::unique_ptr<MasterFSM::MasterMachine> m_Machine;
};

}  // namespace Scenes::StartScene::StartSceneStartManager
