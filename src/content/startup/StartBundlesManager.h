#pragma once
// Loads the bundles the first minutes of play need, one after another, before the game scene
// may load. A bundle that cannot be had is tried again, never skipped: the bundle engine falls
// back to the copy shipped with the game, and where there is none the requester shows the
// no-internet popup, whose dismissal (with the connection back) steps the start back to try
// that bundle again. A request that never answers counts as failed after a while, so the start
// cannot hang on it; the while does not run out while the popup waits for the player.
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/SceneStart/IStartSceneManagers.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

class StartBundlesManager final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    // Seconds of game time a request may stay unanswered before it counts as failed.
    static constexpr float RequestDeadlineSeconds = 120;

    bool IsInitialized() const { return m_IsInitialized; }

    MasterFSM::OperationStatus Initing() override {
        Init();
        return MasterFSM::kDone;
    }

    static const std::vector<std::string>& StartBundles();
    // The bundle that failed last in this run (empty when none did), and how often one failed.
    const std::string& LastFailedBundle() const { return m_LastFailedBundle; }
    int Failures() const { return m_Failures; }

    // Set by the scene's builder; the container's requester, and the start-up machine the
    // scene entered in the table, when left empty.
    IDataLoadRequester* m_LoadRequester = nullptr;
    Scenes::IStartSceneManagers* m_StartManager = nullptr;

protected:
    void OnDestroy() override;

private:
    void Init();
    void LoadNextFile();
    void ArmDeadline(std::size_t index, int attempt);
    void OnFailed(std::size_t index, int attempt);

    std::size_t m_CurrentBundleIndex = 0;
    const std::vector<std::string>& m_LoadBundles = StartBundles();
    bool m_IsInitialized = false;
    // Each request's number: an answer to one that was given up on is ignored.
    int m_Attempt = 0;
    tween::TweenPtr m_Deadline;
    tween::TweenPtr m_Retry;
    std::string m_LastFailedBundle;
    int m_Failures = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    Hollin::InjectOptional<IDataLoadRequester> m_Requester{this};
};

HOLLIN_CLASS(StartBundlesManager, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("StartScenePhase2", 0));
