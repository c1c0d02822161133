/*
 * Drives the stage machine with probe components that write down the frame, the pass and their own
 * number on each call. A test adds probes and stages to the fixture's root object and calls
 * Starter::Run, which collects the participants, sorts them into stages and starts the machine's
 * coroutine; Frames then moves it on. Probes and tests share two globals, the call list and a map
 * of replacement Initing results, and SetUp clears both. Expectations therefore compare exact
 * frames and orders, which makes them sensitive to any change in how the passes are spread over
 * frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/MasterFSM/MasterStartManager.h"
#include "platform/engine/Time.h"

// The probes stay in an anonymous namespace: the scene tests tell them from the game's classes by it.
namespace master_machine_tests_file {
namespace {

using namespace MasterFSM;

struct PhaseA {};
struct PhaseB {};
struct PhaseC {};

// Entries read "frame pass number": "4 init 0" means that P<0> had Initing called on frame 4.
std::vector<std::string> g_Calls;
// Replacement Initing bodies by probe number. A probe without an entry simply reports done.
std::map<int, std::function<OperationStatus()>> g_Initing;

// The number makes each probe a class of its own, which matters because participants are told
// apart by class name.
template <int N>
class P : public engine::Component, public IControlEntity {
public:
    OperationStatus PreInit() override { return Note("pre"); }
    OperationStatus Initing() override {
        // Noted before the replacement runs, so a probe that throws or asks for a restart still
        // leaves its entry.
        Note("init");
        if (auto it = g_Initing.find(N); it != g_Initing.end()) return it->second();
        return MasterFSM::kDone;
    }
    OperationStatus PostInit() override { return Note("post"); }

private:
    OperationStatus Note(const char* what) {
        g_Calls.push_back(std::to_string(engine::Time::FrameCount()) + " " + what + " " + std::to_string(N));
        return MasterFSM::kDone;
    }
};

using P0 = P<0>;
using P1 = P<1>;
using P2 = P<2>;
using P3 = P<3>;
using P4 = P<4>;
using P5 = P<5>;
using P6 = P<6>;
using P7 = P<7>;
using Unstaged = P<8>;
using Elsewhere = P<9>;
using Ignoring = P<10>;
HOLLIN_CLASS(P0, .Stage<PhaseA>(0));
HOLLIN_CLASS(P1, .Stage<PhaseA>(1));
HOLLIN_CLASS(P2, .Stage<PhaseA>(2));
HOLLIN_CLASS(P3, .Stage<PhaseA>(3));
HOLLIN_CLASS(P4, .Stage<PhaseA>(4));
// PhaseX is a stage no test creates, so P5 falls through to PhaseB.
HOLLIN_CLASS(P5, .Stage("PhaseX", 0).Stage<PhaseB>(5));  // first stage that exists wins
HOLLIN_CLASS(P6, .Stage<PhaseC>(1));
HOLLIN_CLASS(P7, .Stage<PhaseC>(0));
HOLLIN_CLASS(Elsewhere, .Stage("OtherScene", 0));
HOLLIN_CLASS(Ignoring, .Stage("OtherScene", 0).IgnoreOtherStages());

// Owns the manager and the machine as a component because the machine's routine needs a component
// to run as a coroutine.
class Starter : public engine::Component {
public:
    MasterStartManager manager;
    MasterMachine machine;
    // The order matters: Init gathers the participants, SetByAttributes hands them to the stages
    // already in the machine, and only then may the routine start. Stages and probes are therefore
    // added before this call.
    void Run() {
        manager.Init();
        manager.SetByAttributes(machine);
        StartCoroutine(machine.Init());
    }
};

class MasterMachineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Hollin::Register<P0, P1, P2, P3, P4, P5, P6, P7, Elsewhere, Ignoring>();
        g_Calls.clear();
        // Replacements may capture locals of the test that set them, so they must not reach the
        // next test.
        g_Initing.clear();
        root = engine::GameObject::Create("root");
        starter = root->AddComponent<Starter>();
    }
    template <typename... Ts>
    void Add() {
        (root->AddComponent<Ts>(), ...);
    }
    MasterStage& AddStage(const std::string& show, const std::string& name, std::vector<std::function<bool()>> predicates = {},
                          std::function<void()> action = nullptr) {
        auto stage = std::make_unique<MasterStage>(show, name, std::move(predicates), std::move(action));
        // The reference is taken before the pointer is moved into the machine. It stays valid
        // because the stage object itself does not move.
        auto& ref = *stage;
        starter->machine.AddStage(std::move(stage));
        return ref;
    }
    // Cuts off the frame number and matches either the whole rest or a prefix that ends at a
    // space. "init" finds every init entry, while "init 1" finds "2 init 1" but not "2 init 10".
    std::vector<std::string> CallsOf(const std::string& what) const {
        std::vector<std::string> out;
        for (auto& c : g_Calls) {
            std::string rest = c.substr(c.find(' ') + 1);
            if (rest == what || rest.rfind(what + " ", 0) == 0) out.push_back(c);
        }
        return out;
    }
    engine::GameObject* root = nullptr;
    Starter* starter = nullptr;
};

TEST_F(MasterMachineTest, PassesGroupParticipantsAndRunOneStagePerFrame) {
    Add<P4, P3, P2, P1, P0, P5>();  // registration order does not matter, the orders do
    AddStage("A", "PhaseA");
    AddStage("B", "PhaseB");
    Frames(1);  // frame 1
    starter->Run();
    Frames(10);
    // The first participant has a frame to itself and the next three share one. The groups ignore
    // stage borders: P4 of stage A and P5 of stage B share frame 3.
    EXPECT_EQ(CallsOf("pre"), (std::vector<std::string>{"1 pre 0", "2 pre 1", "2 pre 2", "2 pre 3", "3 pre 4", "3 pre 5"}));
    // The init pass goes by stage instead: all five of A on frame 4, then B on frame 5.
    EXPECT_EQ(CallsOf("init"), (std::vector<std::string>{"4 init 0", "4 init 1", "4 init 2", "4 init 3", "4 init 4", "5 init 5"}));
    EXPECT_EQ(CallsOf("post"), (std::vector<std::string>{"6 post 0", "7 post 1", "7 post 2", "7 post 3", "8 post 4", "8 post 5"}));
    EXPECT_EQ(m_Log.Count("preload stage: A"), 1);
    EXPECT_EQ(m_Log.Count("postInit stage: B"), 1);
    // The coroutine has ended by itself after the post pass, leaving nothing running.
    EXPECT_EQ(engine::Engine::Get().RoutineCount(), 0u);
}

TEST_F(MasterMachineTest, WaitingStageIsRetriedEveryFrameAndLogsAtMostThreeWaits) {
    Add<P0, P5>();
    bool ready = false;
    int completed = 0;
    AddStage("A", "PhaseA");
    // The second predicate captures the flag by reference, so the test can open the stage later.
    // One closed predicate is enough to hold it.
    AddStage("B", "PhaseB", {[] { return true; }, [&] { return ready; }}, [&] { ++completed; });
    starter->Run();
    Frames(20);
    EXPECT_TRUE(CallsOf("init 5").empty());
    // B is tried on many of the 20 frames, but the log stops at three so that a long wait does not
    // flood it.
    EXPECT_EQ(m_Log.Count("Wait complete predicate"), 3);
    EXPECT_EQ(m_Log.Count("init stage: B"), 3);
    ready = true;
    // One frame is enough, as the predicates are asked again on each frame.
    Frames(1);
    EXPECT_EQ(CallsOf("init 5").size(), 1u);
    EXPECT_EQ(completed, 1);
    // The attempt that finally ran the stage came after more than three waits: not logged.
    EXPECT_EQ(m_Log.Count("init stage: B"), 3);
}

TEST_F(MasterMachineTest, EmptyStageTakesAFrameAndCompletes) {
    Add<P0>();
    int completed = 0;
    AddStage("A", "PhaseA");
    // No participant names this stage, yet its completion action must still run and B must still
    // be reached.
    AddStage("Empty", "Nothing", {}, [&] { ++completed; });
    AddStage("B", "PhaseB");
    starter->Run();
    Frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(MasterMachineTest, PlacementErrors) {
    // Four placements at once: staged, without any stage, staged elsewhere, and staged elsewhere
    // but told to ignore that.
    Add<P0, Unstaged, Elsewhere, Ignoring>();
    root->AddComponent<P0>();  // a second participant of one class
    AddStage("A", "PhaseA");
    AddStage("B", "PhaseB");
    starter->Run();
    Frames(12);
    auto errors = m_Log.Errors();
    auto has = [&](const std::string& text) { return std::find(errors.begin(), errors.end(), text) != errors.end(); };
    std::string unstaged = engine::FullTypeName(typeid(Unstaged));
    std::string elsewhere = engine::FullTypeName(typeid(Elsewhere));
    EXPECT_TRUE(has("controlEntity with name " + engine::FullTypeName(typeid(P0)) + " already exists in context"));
    EXPECT_TRUE(has("controllEntity: " + unstaged + " marked as UNSTAGED. Is it really what you want?"));
    EXPECT_TRUE(has("for controlEntity: " + elsewhere + " couldn't be found stage. Check it please!"));
    EXPECT_EQ(errors.size(), 3u);  // the class that ignores other stages is left out silently
    // The unstaged participant runs last, in the last stage.
    EXPECT_EQ(CallsOf("init"), (std::vector<std::string>{"2 init 0", "3 init 8"}));
    EXPECT_TRUE(CallsOf("init 9").empty());
    EXPECT_TRUE(CallsOf("init 10").empty());
}

TEST_F(MasterMachineTest, MustBeRestartedStopsUntilRestartAndAsyncWins) {
    Add<P0, P1, P5, P7>();
    // Both replacements ask for a restart with the last argument, but here the async mark takes
    // precedence: the stage is flagged and the machine goes on.
    g_Initing[0] = [] { return OperationStatus(Operation::Success, Operation::Async, true); };  // only marks async
    // Without the async mark the same request stops the machine right after this stage.
    g_Initing[5] = [] { return OperationStatus(Operation::Failed, Operation::NotAsync, true); };
    int completedB = 0, completedC = 0;
    auto& a = AddStage("A", "PhaseA");
    AddStage("B", "PhaseB", {}, [&] { ++completedB; });
    AddStage("C", "PhaseC", {}, [&] { ++completedC; });
    starter->Run();
    Frames(15);
    EXPECT_TRUE(a.IsAsync());
    EXPECT_EQ(CallsOf("init 5").size(), 1u);
    // C comes after the stopped stage, so its participant must not have been touched.
    EXPECT_TRUE(CallsOf("init 7").empty());
    EXPECT_TRUE(starter->machine.IsStopped());
    EXPECT_FALSE(starter->machine.IsComplete());
    EXPECT_EQ(completedB, 0);  // a stage that asked to be restarted has not completed
    g_Initing.erase(5);
    // The replacement is gone by now, so nothing would stop B if it ran again; the counts below
    // show that it does not.
    starter->machine.RestartPreviousStage();
    EXPECT_TRUE(m_Log.Contains("restarted"));
    Frames(15);
    // The next step tried C (ready) and ran it, the back-step ran C once more.
    EXPECT_EQ(CallsOf("init 5").size(), 1u);
    EXPECT_EQ(CallsOf("init 7").size(), 2u);
    // One call for each of the four participants: running C twice does not repeat the post pass.
    EXPECT_EQ(CallsOf("post").size(), 4u);
    EXPECT_EQ(completedB, 0);
    EXPECT_EQ(completedC, 2);
    EXPECT_TRUE(starter->machine.IsComplete());
}

TEST_F(MasterMachineTest, RestartWhileNextStageWaitsRunsThePreviousStageAgain) {
    Add<P0, P5>();
    bool ready = false;
    AddStage("A", "PhaseA");
    AddStage("B", "PhaseB", {[&] { return ready; }});
    starter->Run();
    Frames(10);
    EXPECT_EQ(CallsOf("init 0").size(), 1u);
    // B is the stage being waited for, so the previous one is A. P0 goes from one init to two, and
    // B is then waited for again.
    starter->machine.RestartPreviousStage();
    Frames(2);
    EXPECT_EQ(CallsOf("init 0").size(), 2u);
    ready = true;
    Frames(5);
    EXPECT_EQ(CallsOf("init 0").size(), 2u);
    EXPECT_EQ(CallsOf("init 5").size(), 1u);
}

TEST_F(MasterMachineTest, RestartFromInsideAStageRunsItAgain) {
    Add<P0, P5>();
    int runs = 0;
    g_Initing[0] = [&] {
        // Asks only on the first run; asking each time would keep the stage repeating.
        if (++runs == 1) starter->machine.RestartPreviousStage();
        return MasterFSM::kDone;
    };
    AddStage("A", "PhaseA");
    AddStage("B", "PhaseB");
    starter->Run();
    Frames(12);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(CallsOf("init 5").size(), 1u);
}

TEST_F(MasterMachineTest, StopAtLastStageStillRunsPostPass) {
    Add<P0>();
    g_Initing[0] = [] { return OperationStatus(Operation::Success, Operation::NotAsync, true); };
    AddStage("A", "PhaseA");
    starter->Run();
    Frames(6);
    // There is no later stage to hold back, so the post pass runs although the machine counts as
    // stopped.
    EXPECT_EQ(CallsOf("post").size(), 1u);
    EXPECT_FALSE(starter->machine.IsComplete());  // the game scene must not count as started
}

TEST_F(MasterMachineTest, FailureInsideAParticipantEndsTheRoutine) {
    Add<P0, P5>();
    // The exception ends up in the log and ends the routine: neither stage B nor the post pass
    // follows.
    g_Initing[0] = []() -> OperationStatus { throw std::runtime_error("broken controller"); };
    AddStage("A", "PhaseA");
    AddStage("B", "PhaseB");
    starter->Run();
    Frames(10);
    EXPECT_TRUE(m_Log.Contains("broken controller"));
    EXPECT_TRUE(CallsOf("init 5").empty());
    EXPECT_TRUE(CallsOf("post").empty());
}

TEST_F(MasterMachineTest, LookupsAndStageTree) {
    // P7 is added before P6 and also has the lower order, 0 against 1, so the tree lists it first.
    Add<P0, P7, P6>();
    AddStage("A", "PhaseA");
    AddStage("C", "PhaseC");
    starter->manager.Init();
    starter->manager.SetByAttributes(starter->machine);
    // GetControlEntity takes the full type name. It and GetControlEntityByName both give null for
    // an unknown name, each with its own log text.
    EXPECT_NE(starter->manager.GetControlEntity(engine::FullTypeName(typeid(P7))), nullptr);
    EXPECT_EQ(starter->manager.GetControlEntity("nope"), nullptr);
    EXPECT_TRUE(m_Log.Contains("entity with name: nope does not exist in context!"));
    EXPECT_EQ(starter->manager.GetControlEntityByName("nope"), nullptr);
    EXPECT_TRUE(m_Log.Contains("ControlEntity with name nope doesnt exists in context"));
    std::string tree = starter->manager.GetStagesTree(starter->machine);
    EXPECT_EQ(tree,
              "<color=yellow>PhaseA</color>:\n    <a href=\"\" line=\"0\">P<0> 0</a>\n"
              "<color=yellow>PhaseC</color>:\n    <a href=\"\" line=\"0\">P<7> 0</a>\n    <a href=\"\" line=\"0\">P<6> 1</a>\n");
}

}  // namespace
}  // namespace master_machine_tests_file
