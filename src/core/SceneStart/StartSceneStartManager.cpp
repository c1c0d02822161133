/*
 * Builds the start scene's chain of seven stages and runs it as a coroutine. Start() looks up the
 * region controller, creates the machine from m_References, lets the start manager set it up and
 * then starts it. The predicates are copied into the machine, so a builder has to fill
 * m_References before Start(); a source set later is not seen by the running machine.
 */
#include "core/SceneStart/StartSceneStartManager.h"

#include <memory>

#include "core/DebugExtension.h"
#include "core/SceneStart/RegionLoadPhase.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace Scenes::StartScene::StartSceneStartManager {

namespace {

using Predicate = std::function<bool()>;

// A service the builder did not point at cannot hold start-up forever: it is reported once
// and its predicate holds.
Predicate Reading(const std::function<bool()>& source, const char* what) {
    if (source) return source;
    // Shared through a pointer because copying a std::function copies its captures; a plain flag
    // would let each copy report the error again.
    auto reported = std::make_shared<bool>(false);
    return [reported, what] {
        if (!*reported) {
            *reported = true;
            engine::Debug::LogError(std::string("StartSceneStartManager >>> no source for ") + what + "; its stage does not wait for it");
        }
        return true;
    };
}

// The stage's name is the short name of the Phase type, without its namespace. The participant
// table uses the same text in its stage column, so renaming a phase struct means changing its rows
// too.
template <typename Phase>
std::unique_ptr<MasterFSM::MasterStage> MakeStartStage(std::string showName, std::vector<Predicate> predicates = {}) {
    return std::make_unique<MasterFSM::MasterStage>(std::move(showName), engine::ShortTypeName(typeid(Phase)), std::move(predicates), [] {});
}

}  // namespace

std::unique_ptr<MasterFSM::MasterMachine> StartSceneStartManager::CreateMachine(const References& references,
                                                                                MasterFSM::IControlEntity* regionController) {
    Predicate regionKnown;
    if (regionController && references.m_RegionActivated) {
        auto read = references.m_RegionActivated;
        // Captures the raw controller pointer, so the controller has to outlive the machine's use
        // of this predicate.
        regionKnown = [read, regionController] { return read(*regionController); };
    }
    regionKnown = Reading(regionKnown, "the region controller");

    auto machine = std::make_unique<MasterFSM::MasterMachine>();
    // A wait sits one stage after the service it reads: the advertising controller runs in
    // StartScenePhase1, and its predicate is on StartScenePhase2. A service moved to another stage
    // needs its predicate moved as well.
    machine->AddStage(MakeStartStage<StartScenePhase0>("Starting Init Hollin and Ads SDK"))
        .AddStage(MakeStartStage<Common::Analytics::RegionLoadPhase>("Start region loading stage"))
        .AddStage(MakeStartStage<StartScenePhaseBundles>("Starting Init Bundles", {regionKnown}))
        .AddStage(MakeStartStage<StartScenePhase1>("Starting Init all main systems",
                                              {Reading(references.m_AssetBundlesController, "the content bundle controller"),
                                               Reading(references.m_BundlesDataLoadRequester, "the bundle load requester")}))
        .AddStage(MakeStartStage<StartScenePhase2>("Starting Init stage load constants",
                                              {Reading(references.m_ForceUpdateController, "the forced-update check"),
                                               Reading(references.m_AdsController, "the advertising controller")}))
        .AddStage(MakeStartStage<StartScenePhase2_LoadOtherBundles>("Starting new version stage",
                                                               {Reading(references.m_StartBundleManager, "the start bundle manager")}))
        .AddStage(MakeStartStage<StartSceneEndPhase>("Starting end stage",
                                                {Reading(references.m_NewVersionController, "the new-version bundle loader")}));
    return machine;
}

void StartSceneStartManager::Start() {
    m_MasterStartManager.Init();
    MasterFSM::IControlEntity* region = nullptr;
    if (!m_References.m_RegionControllerKey.empty()) region = m_MasterStartManager.GetControlEntity(m_References.m_RegionControllerKey);
    m_Machine = CreateMachine(m_References, region);
    m_MasterStartManager.SetByAttributes(*m_Machine);
    // Started last, once the stages are set up; m_Machine keeps the machine alive while the
    // coroutine runs.
    StartCoroutine(m_Machine->Init());
}

void StartSceneStartManager::RestartPreviousStage() {
    if (m_Machine) m_Machine->RestartPreviousStage();
}

// Works on a manager and machine of its own and never starts them, so logging the tree leaves the
// running start-up alone.
void StartSceneStartManager::ShowOrderedControllers() {
    MasterFSM::MasterStartManager manager;
    manager.Init();
    MasterFSM::IControlEntity* region = nullptr;
    if (!m_References.m_RegionControllerKey.empty()) region = manager.GetControlEntity(m_References.m_RegionControllerKey);
    auto machine = CreateMachine(m_References, region);
    manager.SetByAttributes(*machine);
    engine::Debug::Log(manager.GetStagesTree(*machine));
}

}  // namespace Scenes::StartScene::StartSceneStartManager
