/*
 * Exercises the engine layer against expected results: component hooks, frame time, routines,
 * scene loading, preferences, files, events, cloning and casts by type. Most hook tests build
 * objects with a Recorder on them, run frames through the fixture and compare the lines gathered
 * in the fixture's list, reached through one global pointer that is set only while a test runs.
 * Frames are stepped by hand, a sixtieth of a second each unless a test passes another length, so
 * frame numbers and waits can be stated exactly. The cast and search tests compare the engine's
 * answers with a plain dynamic_cast walk over the same objects, so a cached answer that goes stale
 * shows up as a difference.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

// Points at the running fixture's list, and is null between tests; Recorder drops its entries
// then.
std::vector<std::string>* g_Calls = nullptr;

class Recorder : public Component {
public:
    // Read at the moment a hook runs. A tag set on the pointer AddComponent returns comes too late
    // for an Awake and OnEnable run inside that call, so those are logged under "r".
    std::string tag = "r";

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Unfocus"); }

private:
    void Note(const char* what) {
        if (g_Calls) g_Calls->push_back(tag + ":" + what);
    }
};

class EngineLifecycle : public testing_support::EngineTest {
protected:
    // The pointer is set only once the base fixture is up, so the list holds nothing from the
    // engine's own set-up.
    void SetUp() override {
        EngineTest::SetUp();
        g_Calls = &calls;
    }
    // Cleared before the base tears the engine down, so hooks that run during the teardown write
    // nowhere.
    void TearDown() override {
        g_Calls = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(EngineLifecycle, HooksRunInEngineOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // No frame has run yet: on an active object both hooks run inside AddComponent, while Start
    // waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Start", "r:Update", "r:LateUpdate"}));
    calls.clear();
    go->SetActive(false);
    // A frame spent inactive adds no line, so the list below holds only the two switches. Awake is
    // not repeated when the object comes back.
    Frames(1);
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:OnDisable", "r:OnEnable"}));
}

TEST_F(EngineLifecycle, InactiveObjectDefersAwakeUntilActivated) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    // The child is active itself but sits under an inactive parent, and that alone holds back its
    // Awake. Two frames change nothing; activating the parent runs both hooks at once, without a
    // frame.
    auto* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST_F(EngineLifecycle, DestroyIsDeferredToEndOfFrameAndRefsTestFalse) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("child", go);
    // The Recorder sits on the child, while only the parent is destroyed below, so the reference
    // also shows that destruction goes down the tree.
    Ref<Recorder> ref = child->AddComponent<Recorder>();
    Frames(1);
    calls.clear();
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // The doomed component still gets its full Update and LateUpdate in the frame after Destroy;
    // OnDisable and OnDestroy follow at the end of that frame, in that order.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 0u);
}

TEST_F(EngineLifecycle, DestroyingAParentDestroysEveryChild) {
    auto* parent = GameObject::Create("parent");
    std::vector<Ref<Recorder>> refs;
    // Four children give four OnDestroy lines; a walk that skipped siblings while removing them
    // would give fewer.
    for (int i = 0; i < 4; ++i) refs.push_back(GameObject::Create("child", parent)->AddComponent<Recorder>());
    Object::Destroy(parent);
    Frames(2);
    for (auto& ref : refs) EXPECT_FALSE(ref);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r:OnDestroy"), 4);
}

TEST_F(EngineLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Without this guard each frame would add one more Recorder, and the second frame's
            // list would hold hooks of a newcomer too.
            if (done) return;
            done = true;
            GetGameObject()->AddComponent<Recorder>()->tag = "late";
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>();
    Frames(1);
    // The tag is assigned after AddComponent returned, so these two lines still carry the default
    // "r". No Start appears, as the Start pass of this frame was already over when Update ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"late:Start", "late:Update", "late:LateUpdate"}));
}

// The passes skip components that have no hook or have not started; whichever way a
// component gets going later, it starts then and takes its place in the order it came in.
TEST_F(EngineLifecycle, ComponentsStartWhenTheyGetGoingAndUpdateInTheOrderTheyCame) {
    struct Plain : Component {};
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject::Create("a", hidden)->AddComponent<Recorder>()->tag = "a";
    auto* shown = GameObject::Create("shown");
    shown->AddComponent<Plain>();
    shown->AddComponent<Recorder>()->tag = "b";
    auto* c = shown->AddComponent<Recorder>();
    c->tag = "c";
    // Three components are held back in three ways: "a" by an inactive parent, "c" by being
    // disabled, "d" by an inactive parent it will later leave. Only "b" starts during the frames
    // that follow.
    c->SetEnabled(false);
    auto* elsewhere = GameObject::Create("elsewhere");
    elsewhere->SetActive(false);
    auto* moved = GameObject::Create("d", elsewhere);
    moved->AddComponent<Recorder>()->tag = "d";
    Frames(3);
    calls.clear();

    hidden->SetActive(true);
    c->SetEnabled(true);
    // Moving the object out from under its inactive parent is enough to make it active; no
    // SetActive is called on it.
    moved->SetParent(shown);
    calls.clear();
    Frames(1);
    // Each pass finishes for all components before the next begins. "b" has no Start because it
    // started earlier, and "a" comes first because it was added first, though it was held back
    // until now.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "c:Start", "d:Start", "a:Update", "b:Update", "c:Update", "d:Update",
                                               "a:LateUpdate", "b:LateUpdate", "c:LateUpdate", "d:LateUpdate"}));
    calls.clear();
    hidden->SetActive(false);
    Frames(1);
    // The OnDisable line comes from SetActive itself, before the frame; "a" is then left out of
    // both passes while the others keep their order.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnDisable", "b:Update", "c:Update", "d:Update", "b:LateUpdate", "c:LateUpdate",
                                               "d:LateUpdate"}));
}

// A Start that activates others: those that came after it start in the same pass, those
// that came before it in the next frame, as a walk over every component in order does.
TEST_F(EngineLifecycle, AComponentActivatedByAStartStartsInThatPassOnlyWhenItCameLater) {
    struct Activator : Component {
        std::vector<GameObject*> targets;
        void Start() override {
            for (auto* target : targets) target->SetActive(true);
        }
    };
    auto* before = GameObject::Create("before");
    before->SetActive(false);
    before->AddComponent<Recorder>()->tag = "before";
    auto* activator = GameObject::Create("activator")->AddComponent<Activator>();
    auto* after = GameObject::Create("after");
    after->SetActive(false);
    after->AddComponent<Recorder>()->tag = "after";
    // The order of creation is before, activator, after, so one target lies on each side of the
    // component whose Start does the activating.
    activator->targets = {before, after};
    Frames(1);
    // Both targets wake at once inside the activator's Start. The pass has already gone by the
    // place of "before", so it gets neither Start nor Update in this frame, while "after" is still
    // ahead and gets all three hooks.
    EXPECT_EQ(calls, (std::vector<std::string>{"before:Awake", "before:OnEnable", "after:Awake", "after:OnEnable", "after:Start",
                                               "after:Update", "after:LateUpdate"}));
    calls.clear();
    Frames(1);
    // "before" starts one frame late but then updates ahead of "after", since its place in the
    // order never changed.
    EXPECT_EQ(calls, (std::vector<std::string>{"before:Start", "before:Update", "after:Update", "before:LateUpdate", "after:LateUpdate"}));
}

// Components that get going in another order than they came still start in the order they
// came, and one that a Start activates takes its place among them.
TEST_F(EngineLifecycle, ComponentsEnabledOutOfOrderStartInTheOrderTheyCameWithThoseAStartActivates) {
    struct Activator : Component {
        GameObject* target = nullptr;
        void Start() override { target->SetActive(true); }
    };
    auto* first = GameObject::Create("1");
    first->SetActive(false);
    // Added before the four recorders, so it holds the first place in the order although it is
    // enabled last.
    auto* activator = first->AddComponent<Activator>();
    std::vector<GameObject*> objects;
    for (const char* tag : {"2", "3", "4", "5"}) {
        auto* object = GameObject::Create(tag);
        object->SetActive(false);
        object->AddComponent<Recorder>()->tag = tag;
        objects.push_back(object);
    }
    // "3" is left out of the enabling below, so only the activator's Start can wake it, in the
    // middle of a pass where "4" and "5" are already waiting.
    activator->target = objects[1];  // "3"
    Frames(1);
    // Enabled backwards, the activator last.
    objects[3]->SetActive(true);
    objects[2]->SetActive(true);
    objects[0]->SetActive(true);
    first->SetActive(true);
    // Drops the Awake and OnEnable lines of the objects enabled by hand; those of "3" come later,
    // inside the frame.
    calls.clear();
    Frames(1);
    // The activator starts first and wakes "3", which then starts between "2" and "4". Merely
    // appending it to those waiting would put it after "5", and keeping the order of enabling
    // would give 5, 4, 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"3:Awake", "3:OnEnable", "2:Start", "3:Start", "4:Start", "5:Start", "2:Update", "3:Update",
                                               "4:Update", "5:Update", "2:LateUpdate", "3:LateUpdate", "4:LateUpdate", "5:LateUpdate"}));
}

TEST_F(EngineLifecycle, FocusReachesLiveComponents) {
    GameObject::Create("a")->AddComponent<Recorder>();
    calls.clear();
    Application::SetFocus(false);
    Application::SetFocus(true);
    // No frame is run: the focus change reaches the component inside SetFocus.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Unfocus", "r:Focus"}));
}

// Where frames do not run in the background, a lost focus stops them and the game's time with
// them; back, the first frame steps one frame, not the time away. Elsewhere they run on.
TEST_F(EngineLifecycle, AFocusLostStopsTheFramesWhereTheyDoNotRunInTheBackground) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Frames(1);
    for (const bool runInBackground : {true, false}) {
        SCOPED_TRACE(runInBackground);
        Application::SetRunInBackground(runInBackground);
        Application::SetFocus(false);
        calls.clear();
        const auto frames = Time::FrameCount();
        const double time = Time::GetTime();
        Frames(120);
        EXPECT_EQ(Time::FrameCount() - frames, runInBackground ? 120 : 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "r:Update"), runInBackground ? 120 : 0);
        // 120 frames of a sixtieth of a second make 2 seconds of game time when frames go on, and
        // none when they are held.
        EXPECT_NEAR(Time::GetTime() - time, runInBackground ? 2.0 : 0.0, 1e-6);
        Application::SetFocus(true);
        Frames(1);
        // A clock that caught up on the time away would give a delta of about 2 seconds here
        // instead of one sixtieth.
        EXPECT_NEAR(Time::DeltaTime(), 1.0 / 60.0, 1e-9);
    }
    // The loop ends with background running off, so it is switched back on.
    Application::SetRunInBackground(true);
}

namespace {
struct Host : Component {};

// The log is held by reference across the waits, so the caller's vector must outlive the routine.
// Each line carries the frame number at which the routine resumed.
Routine Counter(std::vector<std::string>& log) {
    log.push_back("start " + std::to_string(Time::FrameCount()));
    co_await NextFrame{};
    log.push_back("frame " + std::to_string(Time::FrameCount()));
    co_await WaitForSeconds{0.5};
    log.push_back("half " + std::to_string(Time::FrameCount()));
}

Routine Nested(std::vector<std::string>& log, bool& flag) {
    co_await Counter(log);
    log.push_back("after child " + std::to_string(Time::FrameCount()));
    // The predicate reads the caller's flag through a reference, so a change made between frames
    // is seen at the next check.
    co_await WaitUntil{[&] { return flag; }};
    log.push_back("flag " + std::to_string(Time::FrameCount()));
}

Routine Throws() {
    // Waiting a frame first makes the exception come out of a resume inside the frame loop, not
    // out of the StartCoroutine call.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}
}  // namespace

TEST_F(EngineLifecycle, RoutinesWaitFramesSecondsPredicatesAndChildren) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    std::vector<std::string> log;
    bool flag = false;
    Frames(1);  // frame 1
    host->StartCoroutine(Nested(log, flag));
    // StartCoroutine runs the body up to its first wait before returning, and that goes down into
    // the awaited child, so the line carries the current frame, 1.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1"}));
    Frames(1);  // frame 2
    EXPECT_EQ(log.back(), "frame 2");
    // 29 frames of 1/60 s are about 0.483 s, short of the half second, so the log keeps its two
    // lines.
    Frames(29);  // 0.4833 s later: not yet
    EXPECT_EQ(log.size(), 2u);
    Frames(1);  // 0.5 s after frame 2 = frame 32
    // The wait began in frame 2 and needs 30 frames, hence 32. The parent goes on in the same
    // frame in which its child ends, so "half" and "after child" carry the same number.
    EXPECT_EQ(log.back(), "after child 32");
    EXPECT_EQ(log[2], "half 32");
    Frames(3);
    flag = true;
    Frames(1);
    // Frames 33 to 35 pass with the flag down; it is raised between frames and noticed in the next
    // one, 36.
    EXPECT_EQ(log.back(), "flag 36");
    EXPECT_EQ(Engine::Get().RoutineCount(), 0u);
}

TEST_F(EngineLifecycle, RoutineStopsWithItsComponentAndFailureIsLogged) {
    auto* go = GameObject::Create("h");
    auto* host = go->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartCoroutine(Counter(log));
    host->StartCoroutine(Throws());
    Frames(1);
    // The failure ends in the log and does not leave Frames; the other routine on the same host
    // keeps waiting.
    EXPECT_TRUE(m_Log.Contains("boom"));
    Object::Destroy(go);
    Frames(100);
    // Counter has logged "start" and "frame" and is in its half-second wait when the host goes.
    // 100 frames are well over that half second, so a routine still alive would have added a third
    // line.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(Engine::Get().RoutineCount(), 0u);
}

TEST_F(EngineLifecycle, SceneLoadWaitsForActivationAndKeepsMarkedObjects) {
    // The callback fills the new scene, and the object it creates lands there as the first root.
    SceneManager::RegisterScene("Next", [](Scene&) { GameObject::Create("in next"); });
    auto* kept = GameObject::Create("kept");
    kept->DontDestroyOnLoad();
    Ref<GameObject> gone = GameObject::Create("old");
    auto op = SceneManager::LoadSceneAsync("Next");
    // Holds the load short of the switch: progress stops at 0.9, isDone stays false and the old
    // scene's objects live on, however many frames pass.
    op->allowSceneActivation = false;
    Frames(3);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(gone);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    // The unmarked object goes with its scene in the same frame that completes the operation,
    // while the marked one survives below.
    EXPECT_FALSE(gone);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Next");
    EXPECT_EQ(SceneManager::GetActiveScene().GetRoot(0)->GetName(), "in next");
    EXPECT_FALSE(kept->IsDestroyed());
    GameObject::Create("x")->AddComponent<Host>();
    kept->AddComponent<Host>();
    // One Host is in the new scene and one on the kept object, so a search that looked only at the
    // active scene would find 1.
    EXPECT_EQ(Engine::Get().FindObjectsOfType<Host>().size(), 2u);
}

TEST_F(EngineLifecycle, UnknownSceneIsAnError) {
    auto op = SceneManager::LoadSceneAsync("Nope");
    // The operation comes back already finished, so code that waits on isDone is not stuck on a
    // scene that will never load.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(m_Log.Contains("Nope"));
}

TEST_F(EngineLifecycle, TimeScaleAndMaximumDelta) {
    Time::SetTimeScale(2);
    Frames(1, 0.5);
    // The scale applies to the scaled delta only: 0.5 s times 2 gives 1.0, while the unscaled
    // delta stays 0.5.
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 1.0);
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 0.5);
    Time::SetMaximumDeltaTime(0.25);
    Frames(1, 10);
    // The cap holds for the unscaled delta as well: a frame of 10 s counts as 0.25.
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), 0.25);
    // A bound this large takes the cap away again.
    Time::SetMaximumDeltaTime(1e300);
}

TEST_F(EngineLifecycle, PreferencesPersistAcrossReload) {
    PlayerPrefs::SetString("name", "miner");
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetFloat("ratio", 0.5f);
    Frames(1);  // written at the end of the frame
    // Drops the values in memory and reads the file, so the checks below see what was really
    // written.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("name"), "miner");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ratio"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);  // wrong type gives the default
}

TEST_F(EngineLifecycle, AWriteKilledBeforeItsRenameLeavesTheOldPreferencesAndNoLeftover) {
    ASSERT_TRUE(WriteFileAtomically(m_DataDir / "prefs.json", R"({"level": 3})"));
    // Builds what a write cut off before its rename leaves: the whole old file, and beside it a
    // truncated text under the temporary name. The text is written under a third name and moved
    // into place.
    ASSERT_TRUE(WriteFileAtomically(m_DataDir / "prefs.json.tmp.keep", R"({"lev)"));
    std::filesystem::rename(m_DataDir / "prefs.json.tmp.keep", m_DataDir / "prefs.json.tmp");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    // Reload itself clears the leftover away, besides keeping the old value.
    EXPECT_FALSE(std::filesystem::exists(m_DataDir / "prefs.json.tmp"));
}

TEST_F(EngineLifecycle, AnAtomicWriteKeepsOnlyAFileThatHoldsTheVeryBytes) {
    const auto path = m_DataDir / "schedule.json";
    ASSERT_TRUE(WriteFileAtomically(path, R"({"a": 1})"));
    struct Case {
        const char* what;
        std::string bytes;
        bool replaced;
    };
    // Each case is written over the bytes of the one before it, so "same size", "longer" and
    // "shorter" are relative to the previous row: the 7 bytes of {"a":3} follow the 9 of {"a":
    // 22}.
    const Case cases[] = {
        {"the same bytes", R"({"a": 1})", false},
        {"same size, other bytes", R"({"a": 2})", true},
        {"longer", R"({"a": 22})", true},
        {"shorter", R"({"a":3})", true},
        {"empty", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A second name on the file shows whether the write replaced it or left it alone.
        std::filesystem::remove(m_DataDir / "before");
        std::filesystem::create_hard_link(path, m_DataDir / "before");
        ASSERT_TRUE(WriteFileAtomically(path, c.bytes));
        EXPECT_EQ(ReadWholeFile(path).value_or("<missing>"), c.bytes);
        // Both names share one file while it is left alone, so the count is 2. A replacement puts
        // a new file under the path and the old one stays with the second name, so the count on
        // the path is 1.
        EXPECT_EQ(std::filesystem::hard_link_count(path), c.replaced ? 1u : 2u);
    }
}

TEST_F(EngineLifecycle, BrokenPreferencesFileFallsBackToEmpty) {
    ASSERT_TRUE(WriteFileAtomically(m_DataDir / "prefs.json", "{not json"));
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_TRUE(m_Log.Contains("prefs.json"));
}

TEST_F(EngineLifecycle, PreferencesThatCannotBeReadAreKeptAsideAndTheNextSaveLeavesThemThere) {
    // One bracket pair over the limit inside an object, well formed otherwise, so depth is the
    // only reason to refuse it.
    const std::string deep = "{\"x\": " + std::string(MaxJsonDepth + 1, '[') + std::string(MaxJsonDepth + 1, ']') + "}";
    const struct {
        const char* name;
        std::string bytes;
        const char* logged;
    } cases[] = {
        {"not json", "{not json", "is not a JSON object"},
        {"over the size limit", "{\"x\": \"" + std::string(PlayerPrefs::MaxFileBytes, 'a') + "\"}", "larger than"},
        {"nested too deep", deep, "nests deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Log.Clear();
        // The file set aside by the previous case is removed, so the check below can only pass on
        // this case's own copy.
        std::filesystem::remove(m_DataDir / "prefs.json.bad");
        ASSERT_TRUE(WriteFileAtomically(m_DataDir / "prefs.json", c.bytes));
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("x"));
        EXPECT_TRUE(m_Log.Contains(c.logged));
        EXPECT_TRUE(m_Log.Contains("kept aside as prefs.json.bad"));
        PlayerPrefs::SetInt("level", 2);
        PlayerPrefs::Save();
        // The read limit is doubled because the oversized case is a few bytes longer than
        // MaxFileBytes. The bytes must match exactly even after a new save, which goes to
        // prefs.json and not over the copy.
        EXPECT_EQ(ReadWholeFile(m_DataDir / "prefs.json.bad", 2 * PlayerPrefs::MaxFileBytes).value_or(""), c.bytes);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
    }
}

TEST(JsonLimits, TheNestingIsMeasuredOnTheTextWithBracketsInStringsLeftOut) {
    const struct {
        std::string_view text;
        std::size_t depth;
    } cases[] = {
        {"42", 0},
        {"{}", 1},
        {R"({"a": [1, {"b": []}], "c": {}})", 4},
        {R"(["[[[[", "\"[[", "]]]"])", 1},
        {"[[[", 3},  // not closed: the parser refuses it, the depth is still told
        {"]]]{", 1},
    };
    // The four levels of the third case are object, array, object, array; closed siblings add
    // nothing. In the fourth an escaped quote does not end its string, so only the outer bracket
    // counts. In the last, unmatched closing brackets do not push the depth below zero, or the
    // final brace would not give 1.
    for (const auto& c : cases) EXPECT_EQ(JsonNestingDepth(c.text), c.depth) << c.text;
}

namespace {
// A row with a reference into its own tree and one to a shared object outside it.
class Linked : public Component {
public:
    ENGINE_CLONEABLE(Linked)
    Ref<GameObject> label;
    // Not passed to Remap in OnCloned, so a copy goes on pointing at the same object as its
    // template.
    Ref<GameObject> shared;
    int value = 0;
    bool awokeRemapped = false;

protected:
    // Turns the reference to the template's label into one to the copy's own label. Only fields
    // named here are repointed.
    void OnCloned(const CloneMap& map) override { map.Remap(label); }
    // Records whether the label already belongs to this very object when Awake runs. On the
    // template it stays false, since the label is assigned only after AddComponent.
    void Awake() override { awokeRemapped = label && label->GetParent() == GetGameObject(); }
};

// Lacks ENGINE_CLONEABLE, so a copy of its object is made without it.
class Plain : public Component {};
}  // namespace

TEST_F(EngineLifecycle, InstantiateCopiesTheTreeAndRepointsInnerReferences) {
    auto* shared = GameObject::Create("shared");
    auto* templ = GameObject::Create("row");
    templ->localPosition = {3, 4, 0};
    auto* label = GameObject::Create("label", templ);
    label->SetActive(false);
    auto* linked = templ->AddComponent<Linked>();
    linked->label = label;
    linked->shared = shared;
    linked->value = 7;
    templ->AddComponent<Plain>();
    linked->SetEnabled(false);
    // Leaves only what Instantiate logs for the check on the message about Plain.
    m_Log.Clear();

    auto* parent = GameObject::Create("list");
    // Given a component, it copies the whole object that component sits on and returns the
    // matching component of the copy.
    Linked* copy = GameObject::Instantiate(*linked, parent);
    ASSERT_NE(copy, nullptr);
    GameObject* row = copy->GetGameObject();
    EXPECT_EQ(row->GetParent(), parent);
    EXPECT_EQ(row->GetName(), "row");
    EXPECT_EQ(row->localPosition, (Vector3{3, 4, 0}));
    EXPECT_EQ(copy->value, 7);
    EXPECT_FALSE(copy->IsEnabled());
    // The copied component is disabled, yet its Awake has run: being disabled does not hold Awake
    // back.
    EXPECT_TRUE(copy->awokeRemapped);  // references were repointed before Awake
    EXPECT_EQ(copy->label.Get(), row->Find("label"));
    // The label's own inactive state is copied, and Find still reaches it while it is inactive.
    EXPECT_FALSE(row->Find("label")->ActiveSelf());
    EXPECT_EQ(copy->shared.Get(), shared);
    EXPECT_EQ(row->GetComponent<Plain>(), nullptr);
    EXPECT_TRUE(m_Log.Contains("Plain on 'row' cannot be cloned"));
    EXPECT_EQ(linked->label.Get(), label);  // the template is untouched
}

TEST(Files, SafeRelativePaths) {
    EXPECT_TRUE(IsSafeRelativePath("Configs/common/a.csv"));
    // Two dots count only as a whole path segment; inside a name they are harmless. By contrast
    // a/../../b goes down one level and up two, and so leaves its root.
    EXPECT_TRUE(IsSafeRelativePath("a..b/c"));
    EXPECT_FALSE(IsSafeRelativePath("../a"));
    EXPECT_FALSE(IsSafeRelativePath("a/../../b"));
    EXPECT_FALSE(IsSafeRelativePath("/etc/passwd"));
    EXPECT_FALSE(IsSafeRelativePath(""));
}

TEST(EventTest, HandlersMayUnsubscribeDuringInvoke) {
    Event<int> e;
    std::vector<int> seen;
    // Declared ahead of the first subscription so that the first handler can reset it by
    // reference.
    Subscription second;
    Subscription first = e.Subscribe([&](int v) {
        seen.push_back(v);
        second.Reset();
    });
    second = e.Subscribe([&](int v) { seen.push_back(-v); });
    e.Invoke(1);
    e.Invoke(2);
    // During Invoke(1) the first handler removes the second before its turn, so -1 never appears,
    // nor does -2 in the next call.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    first.Reset();
    e.Invoke(3);
    EXPECT_EQ(seen.size(), 2u);
}

// World positions through parents that are turned, scaled and moved, or not turned at all.
TEST_F(EngineLifecycle, WorldPositionsGoThroughTurnedAndUnturnedParents) {
    struct Case {
        float rotation;
        Vector3 world;  // of the child at local (1, 2, 3)
    };
    // The child is scaled first, then turned, then moved. (1, 2) doubles to (2, 4); unturned that
    // gives (12, 4), a quarter turn makes it (-4, 2) and so (6, 2), a half turn (-2, -4) and so
    // (8, -4). The z scale is 1, so z stays 3.
    const Case cases[] = {{0, {12, 4, 3}}, {90, {6, 2, 3}}, {180, {8, -4, 3}}};
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("p");
        parent->localPosition = {10, 0, 0};
        parent->localScale = {2, 2, 1};
        parent->localRotation = c.rotation;
        auto* child = GameObject::Create("c", parent);
        child->localPosition = {1, 2, 3};
        const Vector3 world = child->GetPosition();
        EXPECT_NEAR(world.x, c.world.x, 1e-4) << c.rotation;
        EXPECT_NEAR(world.y, c.world.y, 1e-4) << c.rotation;
        EXPECT_NEAR(world.z, c.world.z, 1e-4) << c.rotation;
        // Needs the inverse of the same steps to find a local position; reading the world position
        // back shows that both directions agree.
        child->SetPosition({4, 6, 5});
        const Vector3 back = child->GetPosition();
        EXPECT_NEAR(back.x, 4, 1e-4) << c.rotation;
        EXPECT_NEAR(back.y, 6, 1e-4) << c.rotation;
        EXPECT_NEAR(back.z, 5, 1e-4) << c.rotation;
    }
}

// An invocation runs the handlers it started with: one subscribed meanwhile waits for the
// next, one removed meanwhile is skipped, a nested invocation sees the list as it is then, and
// a handler may destroy the event itself.
TEST(EventTest, AnInvocationRunsTheHandlersItStartedWith) {
    // Held by pointer so that a handler can destroy the event in the middle of its own invocation.
    auto owner = std::make_unique<Event<int>>();
    std::vector<std::string> seen;
    std::vector<Subscription> subscriptions;
    subscriptions.push_back(owner->Subscribe([&](int v) {
        seen.push_back("a" + std::to_string(v));
        if (v == 1)
            subscriptions.push_back(owner->Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); }));
        if (v == 2) owner->Invoke(3);
        // The closure doing this belongs to the event it destroys, so a running invocation must
        // keep its handlers alive without the event.
        if (v == 4) owner.reset();
    }));
    subscriptions.push_back(owner->Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); }));
    owner->Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1"}));
    seen.clear();
    owner->Invoke(2);
    // The nested Invoke(3) runs to its end inside the first handler, so its three lines come
    // between "a2" and "b2". "late" takes part in both, having been subscribed during the earlier
    // Invoke(1).
    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "a3", "b3", "late3", "b2", "late2"}));
    seen.clear();
    owner->Invoke(4);
    EXPECT_FALSE(owner);
    // The remaining handlers of the invocation still run after the event is gone.
    EXPECT_EQ(seen, (std::vector<std::string>{"a4", "b4", "late4"}));
    // These subscriptions outlive their event, so letting go of them must not touch it.
    subscriptions.clear();
}

namespace engine_component_cast_tests_file {

// Component classes of several shapes: a plain one, one deriving from another, one whose
// interface lies after a base with data (the cast moves the pointer), and many alike so the
// casts' table holds more classes than it has slots.
class Face {
public:
    virtual ~Face() = default;
    int face = 7;
};
class Base : public Component {
public:
    int base = 1;
};
class Derived : public Base {};
class Faced : public Component, public Face {
public:
    double data[3] = {1, 2, 3};
};
class FacedDerived : public Base, public Face {};
template <int N>
class Many : public Component {};
template <int N>
class ManyFaced : public Base, public Face {};

// Adds one component of each class, all Many first and then all ManyFaced; a sequence of 100 gives
// 200 different classes.
template <int... N>
void AddMany(GameObject* go, std::integer_sequence<int, N...>) {
    (go->AddComponent<Many<N>>(), ...);
    (go->AddComponent<ManyFaced<N>>(), ...);
}

// The reference answer: a real dynamic_cast on each component, in the order the object holds them.
// It looks at this object only, not at its children.
template <typename T>
std::vector<T*> ByDynamicCast(const GameObject& go) {
    std::vector<T*> out;
    for (auto& c : go.GetAllComponents())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

using EngineComponentCasts = testing_support::EngineTest;

TEST_F(EngineComponentCasts, AFindByTypeGivesWhatADynamicCastGivesForEveryComponentInOrder) {
    auto* go = GameObject::Create("a");
    for (int round = 0; round < 3; ++round) {
        go->AddComponent<Base>();
        go->AddComponent<Faced>();
        go->AddComponent<Derived>();
        go->AddComponent<FacedDerived>();
        AddMany(go, std::make_integer_sequence<int, 100>{});
    }
    // Asked twice: once filling the table, once answered from it.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(go->GetComponents<Face>(), ByDynamicCast<Face>(*go));
        EXPECT_EQ(go->GetComponents<Base>(), ByDynamicCast<Base>(*go));
        EXPECT_EQ(go->GetComponents<Derived>(), ByDynamicCast<Derived>(*go));
        EXPECT_EQ(go->GetComponents<Faced>(), ByDynamicCast<Faced>(*go));
        // The object has no children, so the search below it must equal the search on it.
        EXPECT_EQ(go->GetComponentsInChildren<Face>(), ByDynamicCast<Face>(*go));
        EXPECT_EQ(go->GetComponent<Face>(), ByDynamicCast<Face>(*go).front());
        EXPECT_EQ(go->GetComponent<Derived>(), ByDynamicCast<Derived>(*go).front());
        // Reading the field through the pointer catches a cast that was answered without moving it
        // to the Face part.
        for (Face* face : go->GetComponents<Face>()) EXPECT_EQ(face->face, 7);
    }
    // Each of the 3 rounds adds Faced, FacedDerived and 100 ManyFaced, so 102 components with a
    // Face.
    EXPECT_EQ(go->GetComponents<Face>().size(), 3u * 102u);
    EXPECT_EQ(go->GetComponents<Many<42>>().size(), 3u);
    EXPECT_EQ(go->GetComponent<Many<99>>(), ByDynamicCast<Many<99>>(*go).front());
    const GameObject* constant = go;
    EXPECT_EQ(constant->GetComponent<const Faced>(), ByDynamicCast<Faced>(*go).front());
}

TEST_F(EngineComponentCasts, FindObjectOfTypeIsTheFirstOfFindObjectsOfTypeWithOrWithoutInactiveObjects) {
    // A tree where the first match in scene order is inactive, nested, or after a destroyed root.
    auto* gone = GameObject::Create("gone");
    gone->AddComponent<Derived>();
    // No frame follows, so the destroyed root has not yet been cleared away when the searches run.
    Object::Destroy(gone);
    auto* first = GameObject::Create("first");
    auto* hidden = GameObject::Create("hidden", first);
    hidden->AddComponent<Faced>();
    hidden->SetActive(false);
    auto* deep = GameObject::Create("deep", GameObject::Create("middle", first));
    deep->AddComponent<FacedDerived>();
    GameObject::Create("second")->AddComponent<Faced>();
    auto& engine = Engine::Get();
    for (bool inactive : {false, true}) {
        const auto faces = engine.FindObjectsOfType<Face>(inactive);
        ASSERT_FALSE(faces.empty());
        EXPECT_EQ(engine.FindObjectOfType<Face>(inactive), faces.front());
        const auto faced = engine.FindObjectsOfType<Faced>(inactive);
        ASSERT_FALSE(faced.empty());
        EXPECT_EQ(engine.FindObjectOfType<Faced>(inactive), faced.front());
        // No object here holds this class, so the answer is null whichever way inactive objects
        // are treated.
        EXPECT_EQ(engine.FindObjectOfType<Many<7>>(inactive), nullptr);
    }
    // In scene order the first Faced sits on the inactive object. With inactive objects left out,
    // the one on "second" is found instead.
    EXPECT_EQ(engine.FindObjectOfType<Faced>(true), hidden->GetComponent<Faced>());
    EXPECT_NE(engine.FindObjectOfType<Faced>(false), hidden->GetComponent<Faced>());
}

// What the searches must give, walked without any help: every live component of every
// object in scene order that a dynamic cast takes for a T.
template <typename T>
void WalkByDynamicCast(const GameObject& go, bool inactive, std::vector<T*>& out) {
    // Leaves before the children are visited: everything under an inactive object is inactive in
    // the hierarchy too.
    if (!inactive && !go.ActiveInHierarchy()) return;
    for (auto& c : go.GetAllComponents())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    // An object's own components come before those of its children, depth first, which is the
    // order the engine's searches are held to.
    for (std::size_t i = 0; i < go.GetChildCount(); ++i) WalkByDynamicCast(*go.GetChild(i), inactive, out);
}

template <int N>
class Rare : public Component {};
// The only way a Rare<0> enters the tree is as the base of this class, so a search for Rare<0>
// must find a derived class it was never told of.
class RareFaced : public Rare<0>, public Face {};

// A tree kept changing between searches the way scenes change while a game builds them:
// components of classes no search has met yet, classes whose last component went and came back,
// subtrees moved under objects that never held their classes, objects turned off.
TEST_F(EngineComponentCasts, SearchesOfATreeThatKeepsChangingFindWhatAPlainWalkFinds) {
    // The fixed seed makes a failing step come back on each run. The generator's output is set by
    // the standard, and the plain modulo below keeps it so, unlike a distribution.
    std::mt19937 random(20261230);
    // The argument must not be zero, hence the checks for empty or short lists at the calls.
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<GameObject*> objects{GameObject::Create("root"), GameObject::Create("other root")};
    std::vector<Component*> components;
    using Add = Component* (*)(GameObject*);
    const Add adds[] = {
        [](GameObject* go) -> Component* { return go->AddComponent<Base>(); },
        [](GameObject* go) -> Component* { return go->AddComponent<Faced>(); },
        [](GameObject* go) -> Component* { return go->AddComponent<Rare<1>>(); },
        [](GameObject* go) -> Component* { return go->AddComponent<Rare<2>>(); },
        [](GameObject* go) -> Component* { return go->AddComponent<RareFaced>(); },
        [](GameObject* go) -> Component* { return go->AddComponent<Many<3>>(); },
    };
    auto& engine = Engine::Get();
    // Compares the searches with the walk, both over the whole scene and below an object drawn at
    // random, with and without inactive objects. It runs after each step, so an answer remembered
    // from before the change would be caught.
    auto check = [&](int step) {
        for (bool inactive : {false, true}) {
            std::vector<Face*> faces;
            std::vector<Rare<0>*> rare0;
            std::vector<Rare<2>*> rare2;
            std::vector<Component*> all;
            for (GameObject* root : {objects[0], objects[1]}) {
                WalkByDynamicCast(*root, inactive, all);
                WalkByDynamicCast(*root, inactive, faces);
                WalkByDynamicCast(*root, inactive, rare0);
                WalkByDynamicCast(*root, inactive, rare2);
            }
            EXPECT_EQ(engine.FindObjectsOfType<Component>(inactive), all) << "step " << step;
            EXPECT_EQ(engine.FindObjectsOfType<Face>(inactive), faces) << "step " << step;
            EXPECT_EQ(engine.FindObjectsOfType<Rare<0>>(inactive), rare0) << "step " << step;
            EXPECT_EQ(engine.FindObjectOfType<Rare<2>>(inactive), rare2.empty() ? nullptr : rare2.front()) << "step " << step;
            GameObject* from = objects[pick(objects.size())];
            std::vector<Rare<2>*> below;
            WalkByDynamicCast(*from, inactive, below);
            EXPECT_EQ(from->GetComponentsInChildren<Rare<2>>(inactive), below) << "step " << step;
            EXPECT_EQ(from->GetComponentInChildren<Rare<2>>(inactive), below.empty() ? nullptr : below.front()) << "step " << step;
        }
    };
    for (int step = 0; step < 400; ++step) {
        // Two of the six numbers add a component, so additions come about twice as often as any
        // other change and the tree keeps filling.
        switch (pick(6)) {
            case 0: objects.push_back(GameObject::Create("o" + std::to_string(step), objects[pick(objects.size())])); break;
            case 1:
            case 2: {
                // Rare classes come in only after many searches, once the others are decided.
                const std::size_t kinds = step < 150 ? 2 : std::size(adds);
                // The first two entries are Base and Faced; the other four can be drawn only from
                // step 150 on.
                components.push_back(adds[pick(kinds)](objects[pick(objects.size())]));
                break;
            }
            case 3:
                if (!components.empty()) {
                    const std::size_t at = pick(components.size());
                    Object::Destroy(components[at]);
                    components.erase(components.begin() + static_cast<std::ptrdiff_t>(at));
                    // Runs the deferred destruction, so the component is really gone before the
                    // next search. Its pointer has already been taken out of the list and cannot
                    // be drawn again.
                    Frames();
                }
                break;
            case 4:
                // The first two objects are the roots the check walks from, so they are never
                // moved. The new parent is drawn from all objects and may be the moved one itself
                // or one below it; SetParent must form no loop, or the walk would not end.
                if (objects.size() > 2) objects[2 + pick(objects.size() - 2)]->SetParent(objects[pick(objects.size())]);
                break;
            case 5:
                // Turns the object on two times in three, so that a good part of the tree stays
                // visible to the searches that leave out inactive objects.
                if (objects.size() > 2) objects[2 + pick(objects.size() - 2)]->SetActive(pick(3) != 0);
                break;
        }
        check(step);
    }
}

}  // namespace engine_component_cast_tests_file

namespace engine_class_index_tests_file {

using namespace engine_component_cast_tests_file;

// A component whose constructor and destructor ask for casts of itself: while a base part
// is being built or torn down, the object is of that base's class.
struct Seen {
    // Both start as the opposite of what the test expects, so a constructor or destructor that
    // never recorded anything fails the checks.
    bool asDerived = true;
    bool asBase = false;
};
// Kept outside the object because the destructor's answers are read when the object no longer
// exists.
Seen g_Constructing, g_Destroying;
class Probe : public Component, public Face {
public:
    Probe();
    ~Probe() override;
};
class ProbeDerived : public Probe {
public:
    int derived = 5;
};
// While this body runs the object is still a Probe, so the cast to ProbeDerived must give null.
// That null must not be remembered for ProbeDerived itself, whose finished objects do give a
// result.
Probe::Probe() { g_Constructing = {CachedCast<ProbeDerived>(this) != nullptr, CachedCast<Probe>(this) == this}; }
Probe::~Probe() { g_Destroying = {CachedCast<ProbeDerived>(this) != nullptr, CachedCast<Probe>(this) == this}; }

// Used only by the two-thread test, so no other test here has asked for these classes before the
// threads do.
template <int N>
class Threaded : public Base, public Face {};

template <int... N>
void AddThreaded(GameObject* go, std::integer_sequence<int, N...>) {
    (go->AddComponent<Threaded<N>>(), ...);
}

using EngineClassIndex = testing_support::EngineTest;

TEST_F(EngineClassIndex, ACastAskedWhileTheComponentIsBuiltOrTornDownAnswersForItsClassAtThatMoment) {
    // Twice: the second round finds the classes' answers already in the tables.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto probe = std::make_shared<ProbeDerived>();
        EXPECT_FALSE(g_Constructing.asDerived);
        EXPECT_TRUE(g_Constructing.asBase);
        // The type asked in the constructor, now of the whole object.
        EXPECT_EQ(CachedCast<ProbeDerived>(static_cast<Component*>(probe.get())), probe.get());
        const Component* component = probe.get();
        EXPECT_EQ(CachedCast<const ProbeDerived>(component), probe.get());
        EXPECT_EQ(CachedCast<const ProbeDerived>(component)->derived, 5);
        EXPECT_EQ(CachedCast<const Face>(component), static_cast<const Face*>(probe.get()));
        // Drops the only owner, so the destructor runs here and fills the record checked next.
        probe.reset();
        EXPECT_FALSE(g_Destroying.asDerived);
        EXPECT_TRUE(g_Destroying.asBase);
    }
}

// A component whose engine part is not at its start: pointers to its parts have other addresses.
class Front {
public:
    virtual ~Front() = default;
    int front = 1;
};
class Behind : public Front, public Component {};
class BehindMore : public Behind {
public:
    int more = 3;
};

TEST_F(EngineClassIndex, OneTypeAskedThroughPointersToDifferentPartsOfAnObjectFindsTheObject) {
    auto* more = GameObject::Create("parts")->AddComponent<BehindMore>();
    Component* asComponent = more;
    Behind* asBehind = more;
    // The test means something only if the two parts really have different addresses; with equal
    // ones a wrong offset would go unnoticed.
    ASSERT_NE(static_cast<void*>(asComponent), static_cast<void*>(asBehind));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(CachedCast<BehindMore>(asComponent), more);
        // The same target type is asked for from a different starting part, so the distance to
        // move the pointer differs. An offset remembered from the Component part would miss the
        // object here.
        EXPECT_EQ(CachedCast<BehindMore>(asBehind), more);
        EXPECT_EQ(CachedCast<BehindMore>(asBehind)->more, 3);
    }
}

TEST_F(EngineClassIndex, ClassesCastFromTwoThreadsAtOnceGetWhatADynamicCastGives) {
    auto* go = GameObject::Create("threads");
    AddThreaded(go, std::make_integer_sequence<int, 150>{});
    go->AddComponent<Faced>();
    go->AddComponent<Derived>();
    std::vector<Component*> components;
    for (auto& c : go->GetAllComponents()) components.push_back(c.get());
    struct Result {
        std::vector<const Face*> faces;
        std::vector<Base*> bases;
        // The last class of the sequence, so each thread also asks for a type that only one
        // component has.
        std::vector<const Threaded<149>*> last;
    };
    std::atomic<int> ready{0};
    auto cast = [&](Result& r) {
        ++ready;
        // Each thread counts itself in and spins until the other has arrived, so both begin
        // casting at about the same moment and meet the new classes together.
        while (ready.load() < 2) {
        }
        for (int pass = 0; pass < 3; ++pass) {
            // Cleared for each pass, so the compared lists hold the last pass only: one entry for
            // each component, null where the cast fails.
            r.faces.clear();
            r.bases.clear();
            r.last.clear();
            for (const Component* c : components) {
                r.faces.push_back(CachedCast<const Face>(c));
                r.bases.push_back(CachedCast<Base>(const_cast<Component*>(c)));
                r.last.push_back(CachedCast<const Threaded<149>>(c));
            }
        }
    };
    // Each thread writes to its own result and only reads the shared component list; the results
    // are read after both joins.
    Result a, b;
    std::thread first(cast, std::ref(a)), second(cast, std::ref(b));
    first.join();
    second.join();
    Result expected;
    for (const Component* c : components) {
        expected.faces.push_back(dynamic_cast<const Face*>(c));
        expected.bases.push_back(dynamic_cast<Base*>(const_cast<Component*>(c)));
        expected.last.push_back(dynamic_cast<const Threaded<149>*>(c));
    }
    for (const Result* r : {&a, &b}) {
        EXPECT_EQ(r->faces, expected.faces);
        EXPECT_EQ(r->bases, expected.bases);
        EXPECT_EQ(r->last, expected.last);
    }
    // Exactly one of the 152 components is a Threaded<149>, so the other 151 entries are null.
    EXPECT_EQ(std::count(expected.last.begin(), expected.last.end(), nullptr), static_cast<long>(components.size()) - 1);
    EXPECT_EQ(go->GetComponents<Face>(), ByDynamicCast<Face>(*go));
}

TEST_F(EngineClassIndex, EveryClassKeepsOneNumberAndNoTwoClassesShareOne) {
    const auto& many = class_index::Of(typeid(Many<3>));
    const auto& faced = class_index::Of(typeid(ManyFaced<3>));
    EXPECT_NE(many.index, faced.index);
    // The addresses are compared, not the contents: asking again must return the very same record,
    // so a reference to it can be kept.
    EXPECT_EQ(&class_index::Of(typeid(Many<3>)), &many);
    EXPECT_EQ(many.type, &typeid(Many<3>));
    auto* go = GameObject::Create("numbers");
    const Component* component = go->AddComponent<Many<3>>();
    // Asked through a Component reference, it still gives the record of the object's actual class.
    EXPECT_EQ(&class_index::Of(*component), &many);
}

}  // namespace engine_class_index_tests_file
