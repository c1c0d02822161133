/*
 * Builds a machine of four stages, lets the start manager set it up and then runs it as a
 * coroutine. Start and ShowOrderedControllers go through the same steps, but the second only logs
 * the resulting stage tree.
 */
#include "core/SceneStart/GameSceneStartManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace Scenes::GameScene::GameSceneStartManager {

namespace {
template <typename Phase>
std::unique_ptr<MasterFSM::MasterStage> MakeStage(std::string showName) {
    // The stage is named after its phase type, so renaming a phase struct changes that name too.
    // The condition list is empty and the callback does nothing.
    return std::make_unique<MasterFSM::MasterStage>(std::move(showName), engine::ShortTypeName(typeid(Phase)),
                                                    std::vector<std::function<bool()>>{}, [] {});
}
}  // namespace

std::unique_ptr<MasterFSM::MasterMachine> GameSceneStartManager::CreateMachine() {
    auto machine = std::make_unique<MasterFSM::MasterMachine>();
    machine->AddStage(MakeStage<GameScenePhase0>("Starting Init Hollin"))
        .AddStage(MakeStage<GameScenePhase1>("Starting GameScenePhase1"))
        .AddStage(MakeStage<GameScenePhase2>("Starting GameScenePhase2"))
        .AddStage(MakeStage<GameSceneEndPhase>("Starting GameSceneEndPhase"));
    return machine;
}

void GameSceneStartManager::Start() {
    m_MasterStartManager.Init();
    // The machine is kept in a member because its coroutine goes on after Start returns.
    m_Machine = CreateMachine();
    m_MasterStartManager.SetByAttributes(*m_Machine);
    StartCoroutine(m_Machine->Init());
}

void GameSceneStartManager::RestartPreviousStage() {
    // Before Start there is no machine, and the request is dropped.
    if (m_Machine) m_Machine->RestartPreviousStage();
}

void GameSceneStartManager::ShowOrderedControllers() {
    // A manager and machine of its own keep this listing from disturbing a start-up that is
    // already running.
    MasterFSM::MasterStartManager manager;
    manager.Init();
    auto machine = CreateMachine();
    manager.SetByAttributes(*machine);
    engine::Debug::Log(manager.GetStagesTree(*machine));
}

}  // namespace Scenes::GameScene::GameSceneStartManager
