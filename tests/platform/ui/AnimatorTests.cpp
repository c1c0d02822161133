/*
 * Drives an animator state machine from JSON and from controllers built in code, and checks
 * states, events and error reports. The fixture writes controller files under a temporary resource
 * root, and LoadController finds them there by bare name. Parameters set by a test take effect on
 * the next frame, when the transitions are weighed. State entries are observed through a
 * subscription, and timed events through either a component on the animator's object or OnEvent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Animator.h"

namespace animator_tests_file {

using namespace ui;

// Hidden waits for a trigger, Showing leaves by itself after one full length, and Shown loops
// until both of its conditions hold. The transition from "any" has no fixed source, so Speed above
// 2 leads to Fast from wherever the animator is.
const char* kWindowAnimator = R"({
  "defaultState": "Hidden",
  "parameters": [{"name": "Show", "type": "trigger"}, {"name": "Open", "type": "bool"},
                 {"name": "Speed", "type": "float", "default": 0}],
  "states": [
    {"name": "Hidden", "length": 0},
    {"name": "Showing", "length": 0.5,
     "events": [{"time": 0.25, "function": "OnHalf"}, {"time": 0.5, "function": "OnShown", "string": "done"}]},
    {"name": "Shown", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "Tick"}]},
    {"name": "Fast", "length": 1}
  ],
  "transitions": [
    {"from": "Hidden", "to": "Showing", "conditions": [{"parameter": "Show"}]},
    {"from": "Showing", "to": "Shown", "hasExitTime": true, "exitTime": 1},
    {"from": "Shown", "to": "Hidden", "conditions": [{"parameter": "Open", "mode": "ifNot"}, {"parameter": "Show"}]},
    {"from": "any", "to": "Fast", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 2}]}
  ]
})";

// Needs no registration: sitting on the same object as the animator is enough for the events to
// arrive.
class Receiver : public engine::Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> events;
    // An event without a string leaves a trailing colon, as in "Showing:OnHalf:".
    void OnAnimationEvent(const AnimationEvent& e) override { events.push_back(e.stateName + ":" + e.functionName + ":" + e.stringParameter); }
};

class AnimatorTest : public testing_support::EngineTest {
protected:
    // The resource root is shared by the whole process, so the old one is saved before it is
    // replaced.
    void SetUp() override {
        EngineTest::SetUp();
        m_OldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(m_DataDir / "assets");
        engine::WriteFileAtomically(m_DataDir / "assets/Data/Animators/Window.json", kWindowAnimator);
        // Well-formed JSON that fails only in the controller's own checks, because its default
        // state is not among its states.
        engine::WriteFileAtomically(m_DataDir / "assets/Data/Animators/Broken.json", R"({"states": [{"name": "A"}], "defaultState": "B"})");
    }
    // The root goes back before the base class cleans up; otherwise later tests would look for
    // their assets in this test's folder.
    void TearDown() override {
        engine::Resources::SetRoot(m_OldRoot);
        EngineTest::TearDown();
    }
    std::filesystem::path m_OldRoot;
};

TEST_F(AnimatorTest, TriggersMoveThroughStatesAndEventsFireAsTimePasses) {
    auto* go = engine::GameObject::Create("Window");
    auto* receiver = go->AddComponent<Receiver>();
    auto* animator = go->AddComponent<Animator>();
    ASSERT_TRUE(animator->LoadController("Window"));
    std::vector<std::string> entered;
    // Subscribed after the controller was loaded, so the list below begins with the first
    // transition and not with the default state.
    auto sub = animator->OnStateEntered.Subscribe([&](const std::string& s) { entered.push_back(s); });

    Frames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));
    animator->SetTrigger("Show");
    animator->SetBool("Open", true);
    // One frame is enough for a trigger to be seen and its transition taken.
    Frames(1);
    auto info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.name, "Showing");
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(animator->GetBool("Show"));  // used up by the transition

    // This is exactly the length of Showing. The event at 0.5 sits on the very end and must still
    // fire before the state is left, which takes one more frame.
    Seconds(0.5);
    EXPECT_EQ(receiver->events, (std::vector<std::string>{"Showing:OnHalf:", "Showing:OnShown:done"}));
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Shown");

    // A looping state fires its event once per lap.
    receiver->events.clear();
    // Two laps of 1 s with the event halfway through each give two ticks.
    Seconds(2);
    EXPECT_EQ(receiver->events, (std::vector<std::string>{"Shown:Tick:", "Shown:Tick:"}));

    // Every condition must hold: the trigger alone does not close an open window.
    animator->SetTrigger("Show");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Shown");
    // The trigger set above was not used up while the other condition held the transition back.
    // Clearing Open is therefore enough, with no second SetTrigger.
    animator->SetBool("Open", false);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Hidden");

    animator->SetFloat("Speed", 3);
    // Speed stays above the threshold for both frames, yet Fast is entered once: the transition
    // from "any" does not restart the state it leads to.
    Frames(2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Fast");
    EXPECT_EQ(entered, (std::vector<std::string>{"Showing", "Shown", "Hidden", "Fast"}));

    // A disabled animator stands still; Play jumps anywhere.
    animator->SetEnabled(false);
    float before = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    Frames(10);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, before);
    // Play works although the animator is still disabled. Its second argument is a share of the
    // length, so 0.5 means 0.25 s into Showing.
    animator->Play("Showing", 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ControllerBuiltInCodeAndUnknownParametersAreHarmless) {
    auto controller = std::make_shared<AnimatorController>();
    // The values are matched by position, so reordering the fields of the state or event type
    // would change what this line means. The first 1 is the length and true makes it loop.
    controller->states = {{"Idle", 1, true, 1, {{0, "Start", "", 0, 0}}}};
    controller->defaultState = "Idle";
    auto* animator = engine::GameObject::Create("A")->AddComponent<Animator>();
    std::vector<std::string> fired;
    auto sub = animator->OnEvent.Subscribe([&](const AnimationEvent& e) { fired.push_back(e.functionName); });
    animator->SetController(controller);
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"Start"}));  // an event at time 0 fires on the first step
    // An unknown name is reported in the log and otherwise ignored; reading one gives 0.
    animator->SetTrigger("Nope");
    EXPECT_TRUE(m_Log.Contains("'Nope' does not exist"));
    EXPECT_EQ(animator->GetFloat("Nope"), 0);
    // The state wraps after 1 s and the event at time 0 fires again for the new lap, which makes
    // two in total.
    Seconds(1);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(AnimatorTest, BrokenOrMissingAssetsAreReportedWithTheirFile) {
    auto* animator = engine::GameObject::Create("A")->AddComponent<Animator>();
    // Failure shows twice: as a false result for the caller and as a log entry that names the
    // file.
    EXPECT_FALSE(animator->LoadController("Broken"));
    EXPECT_TRUE(m_Log.Contains("Data/Animators/Broken.json: default state \"B\" is not a state"));
    EXPECT_FALSE(animator->LoadController("Missing"));
    EXPECT_TRUE(m_Log.Contains("Data/Animators/Missing.json not found"));
    // A name that climbs out of the animators folder does not load either.
    EXPECT_FALSE(animator->LoadController("../escape"));
    Frames(1);  // an animator without a controller does nothing

    struct Case {
        const char* json;
        const char* error;
    };
    // Each row is valid JSON, since parse would throw on anything else before the controller's
    // checks ran. The expected texts are fragments of the message; states are counted from 1, so
    // the only state is "state 1".
    const Case cases[] = {
        {R"({"states": []})", "no states"},
        {R"({"states": [{"name": "A", "length": -1}]})", "state 1: negative length"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "appears twice"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "hasExitTime": true}]})", "unknown state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "P"}]}]})", "unknown parameter \"P\""},
        {R"({"states": [{"name": "A"}], "parameters": [{"name": "P", "type": "vector"}]})", "unknown type"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "neither conditions nor an exit time"},
        {R"({"states": [{"name": 5}]})", "\"name\" is not a string"},
        {R"([1, 2])", "not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // A refused controller comes back as null with the reason in error, never half built.
        EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(c.json), "X.json", &error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the file name.
        EXPECT_EQ(error.rfind("X.json", 0), 0u);
    }
}

}  // namespace
