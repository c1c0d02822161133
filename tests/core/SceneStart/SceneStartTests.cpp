/*
 * Runs the real start-up of the start and game scenes with small probes in place of services that
 * other subsystems provide. Content builders put the probes into the start scene and fill the
 * start manager's references, the manager's machine then passes its stages, and SceneLoader in the
 * last stage hands over to the game scene, which has its own manager and machine. The tests follow
 * this mostly through the log, so the stage texts are part of what they check. Further tests hold
 * single predicates closed, leave out the region controller, or use the loader and panel view
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/HollinControllers/HollinSecondaryController.h"
#include "core/SceneStart/GameSceneStartManager.h"
#include "core/SceneStart/GameScenes.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "core/SceneStart/LoadingPanelView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "core/SceneStart/SceneLoader.h"
#include "core/Hollin/ClassInfo.h"
#include "AdsSdkProbe.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"

namespace scene_start_tests_file {

using StartManager = Scenes::StartScene::StartSceneStartManager::StartSceneStartManager;
using GameManager = Scenes::GameScene::GameSceneStartManager::GameSceneStartManager;

// Gives one list per stage, in stage order, and keeps an empty list for a stage without
// participants, so positions match the machine's stages. Names come from the run-time type of each
// entity.
std::vector<std::vector<std::string>> Participants(const MasterFSM::IMachine& machine) {
    std::vector<std::vector<std::string>> out;
    for (auto& stage : machine.GetStages()) {
        out.emplace_back();
        for (auto* entity : stage->GetControlEntities()) out.back().push_back(engine::ShortTypeName(typeid(*entity)));
    }
    return out;
}

// Reads the stage order from the log. The prefix is 12 characters long, and substr(12) leaves the
// stage's text. A waiting stage logs the same line several times, so repeats in a row are folded
// into one; a stage that comes back after another is listed again.
std::vector<std::string> StagesRun(const testing_support::LogCapture& log) {
    std::vector<std::string> out;
    for (const std::string& line : log.Texts())
        if (line.rfind("init stage: ", 0) == 0 && (out.empty() || out.back() != line.substr(12))) out.push_back(line.substr(12));
    return out;
}

// Counts its Initing calls; takes part in the stage that the start bundles gate.
int g_BundleProbeInits = 0;
class BundleProbe final : public engine::Component, public MasterFSM::IControlEntity {
public:
    MasterFSM::OperationStatus Initing() override {
        ++g_BundleProbeInits;
        return MasterFSM::kDone;
    }
};
// Has to be a stage of the real start machine, because the restart test needs this probe in the
// stage before the waiting one.
HOLLIN_CLASS(BundleProbe, .Stage<Scenes::StartScene::StartSceneStartManager::StartScenePhase2>(0));

// Takes the region controller's place: the region is known as soon as its stage runs.
class RegionProbe final : public engine::Component, public MasterFSM::IControlEntity {
public:
    // False until Initing has run; the start manager reads it through m_RegionActivated.
    bool IsActivated() const { return m_IsActivated; }
    MasterFSM::OperationStatus Initing() override {
        m_IsActivated = true;
        return MasterFSM::kDone;
    }

private:
    bool m_IsActivated = false;
};
// The probe is carried into the game scene, whose machine has no such stage. IgnoreOtherStages
// keeps that from being logged as an error.
HOLLIN_CLASS(RegionProbe, .Stage("RegionLoadPhase", 0).IgnoreOtherStages());

void PointAtRegion(StartManager::References& refs, RegionProbe* region) {
    refs.m_RegionControllerKey = engine::FullTypeName(typeid(*region));
    // The cast holds only because the key set above names RegionProbe, so the entity found under
    // it is one. Change the two together.
    refs.m_RegionActivated = [](MasterFSM::IControlEntity& e) { return static_cast<RegionProbe&>(e).IsActivated(); };
}

// The start scene with a region probe where the content subsystem puts its region controller.
// The start scene's stand-ins, as the composition root adds them.
Scenes::SceneContent WithStandins() {
    // The builders are stored here and run later, when the scene is built.
    Scenes::SceneContent content;
    content.start.push_back(AdsSdkProbe::Build);
    return content;
}

Scenes::SceneContent WithRegionProbe() {
    Scenes::SceneContent content = WithStandins();
    content.start.push_back([](engine::Scene&) {
        auto* region = engine::GameObject::Create("Region")->AddComponent<RegionProbe>();
        // Kept alive so that the game scene's machine meets a participant it has to leave out.
        region->GetGameObject()->DontDestroyOnLoad();
        // Relies on the start scene's manager already existing when this builder runs, as the
        // result is used unchecked.
        auto& refs = engine::Engine::Get().FindObjectOfType<StartManager>()->m_References;
        PointAtRegion(refs, region);
        // The bundle engine, the forced-update check, the start bundles and the new-version
        // loader are the content subsystem's; here they have nothing to wait for.
        refs.m_ForceUpdateController = refs.m_NewVersionController = refs.m_StartBundleManager = [] { return true; };
        refs.m_AssetBundlesController = refs.m_BundlesDataLoadRequester = [] { return true; };
    });
    return content;
}

// The probes take part in the start-up as the classes they stand for do: registered.
void RegisterProbes() { Hollin::Register<BundleProbe, RegionProbe>(); }

class SceneStartTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, then the probes are registered.
        EngineTest::SetUp();
        RegisterProbes();
    }
};

TEST(SceneParticipants, EveryRegisteredStageIsAStageOfOneOfTheScenes) {
    // What core registers for the scenes' frame, and this file's probes.
    Scenes::RegisterGameScenes({});
    RegisterProbes();
    std::set<std::string> stages;
    auto start = StartManager::CreateMachine({}, nullptr);
    auto game = GameManager::CreateMachine();
    // Stage names of both scenes go into one set, since a class may belong to either.
    for (auto* machine : {start.get(), game.get()})
        for (auto& stage : machine->GetStages()) stages.insert(stage->GetName());
    int staged = 0;
    for (auto& info : Hollin::ClassTable::All()) {
        // The probes of the machine's own tests take part in made-up stages.
        if (info->stages.empty() || info->qualifiedName.find("anonymous namespace") != std::string::npos) continue;
        ++staged;
        for (const MasterFSM::Stage& stage : info->stages) EXPECT_TRUE(stages.count(stage.GetName())) << info->qualifiedName << " " << stage.GetName();
    }
    // With no staged class in the table the loop above would pass without checking anything.
    EXPECT_GT(staged, 0);

    auto loader = Hollin::ClassTable::Find(typeid(SceneLoader));
    ASSERT_TRUE(loader);
    ASSERT_EQ(loader->stages.size(), 1u);
    EXPECT_EQ(loader->stages[0].GetName(), "StartSceneEndPhase");
    // The very low order puts the loader ahead of other participants in its stage.
    EXPECT_EQ(loader->stages[0].GetOrder(), -10000);
    EXPECT_FALSE(loader->ignoreOtherStages);
}

TEST_F(SceneStartTest, TheStartSceneRunsItsSevenStagesAndHandsOverToTheGameScene) {
    Scenes::RegisterGameScenes(WithRegionProbe());
    engine::SceneManager::LoadScene(Scenes::StartSceneName);
    Frames(2);
    auto* start = engine::Engine::Get().FindObjectOfType<StartManager>();
    ASSERT_TRUE(start && start->GetMachine());
    // Compares the whole layout: a participant in the wrong stage or an extra one fails here, and
    // the empty lists are stages that only wait.
    EXPECT_EQ(Participants(*start->GetMachine()),
              (std::vector<std::vector<std::string>>{{"HollinController"},
                                                     {"RegionProbe"},
                                                     {},
                                                     {"DontDesctroyObject", "AdsSdkProbe"},
                                                     {},
                                                     {},
                                                     {"SceneLoader"}}));

    // The bar stands at 90 % with a tip from the frame the game scene starts loading.
    auto* panel = engine::Engine::Get().FindObjectOfType<LoadingPanelState>();
    // Stops at the log line or after 120 frames, so a start-up that hangs fails at the assertion
    // below and does not loop forever.
    for (int frame = 0; frame < 120 && !m_Log.Contains("Loading Game Scene"); ++frame) Frames(1);
    ASSERT_TRUE(m_Log.Contains("Loading Game Scene"));
    EXPECT_FLOAT_EQ(panel->GetProgress(), 0.9f);
    EXPECT_EQ(panel->GetProgressText(), "90%");
    // Without the localization table a tip reads as its key between "#" signs.
    const auto& tips = Scenes::LoadingTips();
    // The tip is picked at random, so any of the known keys is accepted.
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [&](const std::string& key) { return panel->GetLabelText() == "#" + key + "#"; }))
        << panel->GetLabelText();

    for (int frame = 0; frame < 120 && !m_Log.Contains("postInit stage: Starting GameSceneEndPhase"); ++frame) Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), Scenes::GameSceneName);
    // The log spans both scenes: seven stages of the start scene, then four of the game scene,
    // with none skipped or out of order.
    EXPECT_EQ(StagesRun(m_Log),
              (std::vector<std::string>{"Starting Init Hollin and Ads SDK", "Start region loading stage", "Starting Init Bundles",
                                        "Starting Init all main systems", "Starting Init stage load constants", "Starting new version stage",
                                        "Starting end stage", "Starting Init Hollin", "Starting GameScenePhase1", "Starting GameScenePhase2",
                                        "Starting GameSceneEndPhase"}));
    auto* game = engine::Engine::Get().FindObjectOfType<GameManager>();
    ASSERT_TRUE(game && game->GetMachine());
    EXPECT_EQ(Participants(*game->GetMachine()),
              (std::vector<std::vector<std::string>>{{"HollinSecondaryController"}, {}, {}, {}}));
    // The services kept from the start scene are there but left out silently.
    EXPECT_TRUE(engine::Engine::Get().FindObjectOfType<RegionProbe>());
    // An empty error list also proves that the carried-over services were skipped without
    // complaint.
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{});
}

TEST_F(SceneStartTest, AStageWaitsForItsServicesAndARestartRunsTheStageBeforeTheWaitingOne) {
    // The counter is a global that the fixture does not reset.
    g_BundleProbeInits = 0;
    bool adsReady = false;
    bool startBundlesReady = false;
    auto* region = engine::GameObject::Create("region")->AddComponent<RegionProbe>();
    engine::GameObject::Create("probe")->AddComponent<BundleProbe>();
    auto* manager = engine::GameObject::Create("manager")->AddComponent<StartManager>();
    auto yes = [] { return true; };
    StartManager::References& refs = manager->m_References;
    refs.m_AssetBundlesController = refs.m_BundlesDataLoadRequester = refs.m_ForceUpdateController = refs.m_NewVersionController = yes;
    // These two predicates read locals by reference, so the test opens each gate by changing a
    // flag. The other references answer yes from the start.
    refs.m_AdsController = [&] { return adsReady; };
    refs.m_StartBundleManager = [&] { return startBundlesReady; };
    PointAtRegion(refs, region);

    Frames(30);
    EXPECT_EQ(g_BundleProbeInits, 0);
    // Thirty frames of waiting leave three log entries, the machine's limit for one stage.
    EXPECT_EQ(m_Log.Count("Wait complete predicate"), 3);
    EXPECT_EQ(m_Log.Count("init stage: Starting Init stage load constants"), 3);

    // Opens the first gate. The probe's stage runs once, and start-up is then held by the start
    // bundles.
    adsReady = true;
    Frames(3);
    EXPECT_EQ(g_BundleProbeInits, 1);
    Frames(5);
    // The waiting stage has not run, so the one before it is repeated and the probe's count goes
    // from 1 to 2.
    manager->RestartPreviousStage();
    Frames(3);
    EXPECT_EQ(g_BundleProbeInits, 2);

    startBundlesReady = true;
    Frames(10);
    EXPECT_TRUE(m_Log.Contains("init stage: Starting end stage"));
    // The restart writes its own entry as an error; it must be the only one.
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{"restarted"});
}

TEST_F(SceneStartTest, AMissingRegionControllerIsReportedAndDoesNotHoldStartUpForever) {
    auto* manager = engine::GameObject::Create("manager")->AddComponent<StartManager>();
    auto yes = [] { return true; };
    StartManager::References& refs = manager->m_References;
    refs.m_AssetBundlesController = refs.m_BundlesDataLoadRequester = refs.m_ForceUpdateController = refs.m_NewVersionController =
        refs.m_AdsController = refs.m_StartBundleManager = yes;
    refs.m_RegionControllerKey = "Nowhere::RegionController";
    // Would hold the stage forever if it were asked. Reaching the end stage shows that a missing
    // controller is not waited for.
    refs.m_RegionActivated = [](MasterFSM::IControlEntity&) { return false; };

    Frames(20);
    EXPECT_TRUE(m_Log.Contains("init stage: Starting end stage"));
    // Exactly two errors, the failed lookup first and then the manager's decision to go on.
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{
                                  "entity with name: Nowhere::RegionController does not exist in context!",
                                  "StartSceneStartManager >>> no source for the region controller; its stage does not wait for it"}));
}

TEST_F(SceneStartTest, SceneLoaderFillsTheLastTenthOfTheBarAndLetsTheGameSceneActivate) {
    // The loader needs the game scene to be registered before it can load it.
    Scenes::RegisterGameScenes(WithStandins());
    auto* object = engine::GameObject::Create("loading");
    auto* panel = object->AddComponent<LoadingPanelState>();
    auto* loader = object->AddComponent<SceneLoader>();
    loader->m_Slider = panel;
    // With no tips set the result is an empty string instead of a pick from an empty list.
    EXPECT_EQ(loader->GetRandomString(), "");

    // A single tip makes the random choice predictable.
    loader->strings = {"OnlyTip"};
    loader->Initing();
    ASSERT_TRUE(loader->GetSceneLoading());
    EXPECT_EQ(panel->GetLabelText(), "#OnlyTip#");
    EXPECT_EQ(panel->GetProgressText(), "90%");

    // Holds the loaded scene back so that the bar can be read before the switch.
    loader->GetSceneLoading()->allowSceneActivation = false;
    Frames(3);
    EXPECT_NE(engine::SceneManager::GetActiveScene().GetName(), Scenes::GameSceneName);
    // The bar starts from 0.9 and has nine tenths of the remaining tenth: 0.9 + 0.09 = 0.99. It
    // does not show 100% while the scene is held.
    EXPECT_FLOAT_EQ(panel->GetProgress(), 0.99f);
    EXPECT_EQ(panel->GetProgressText(), "99%");

    // Lifts the hold set above, and the game scene becomes active within one frame.
    loader->PostInit();
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), Scenes::GameSceneName);
}

TEST(LoadingPanelViewTest, ShowsTheStateAndFollowsItsChanges) {
    testing_support::LogCapture log;
    // This test has no fixture, so it resets the engine itself, here and again at the end, to
    // leave no objects for the next test.
    engine::Engine::Get().Reset(std::make_shared<engine::ManualClock>());
    auto* state = engine::GameObject::Create("LoadingScreen")->AddComponent<LoadingPanelState>();
    auto* view = LoadingPanelView::Create(state);
    state->SetProgress(0.42f);
    state->SetLabelText("LoadingTip_2");
    // No frame passes between the change and the check: the view follows the state directly.
    EXPECT_FLOAT_EQ(view->Bar()->GetFillAmount(), 0.42f);
    EXPECT_EQ(view->Percent()->GetText(), state->GetProgressText());
    // The view shows the label as the state holds it and does no translation of its own.
    EXPECT_EQ(view->Label()->GetText(), "LoadingTip_2");
    state->SetVisible(false);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    engine::Engine::Get().Reset(std::make_shared<engine::ManualClock>());
}

}  // namespace
