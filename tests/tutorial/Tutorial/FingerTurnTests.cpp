/*
 * The tests here build three lessons from the JSON text below through the blocks builder, run them
 * under a HardTutorialController and check which lesson may draw its finger. Input goes in as
 * button clicks, one event and one fact; after a few frames the result is read from the
 * controller's finger block, the arrow pool and the help panel. SetUp registers the pool and the
 * panel before the controller is created, and names the plug-ins, targets, fact and event before
 * the lessons are built. The test bodies then go on from the state SetUp leaves, with Late already
 * pointing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FakeArrowPool.h"
#include "FakeHelpPanel.h"
#include "Windows/WindowTestScene.h"
#include "core/TextLocalizer.h"
#include "platform/ui/Button.h"
#include "tutorial/Action/HintText.h"
#include "tutorial/Content/TutorialBlocksBuilder.h"
#include "tutorial/Content/TutorialPlugIns.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/IActiveTutorPanel.h"
#include "tutorial/Tutorial/TutorialBlock.h"

namespace finger_turn_tests_file {

using Tutorial::TutorialBlock;
using Tutorial::Content::PlugInFields;
using Tutorial::Content::TutorialBlocksBuilder;
using Tutorial::Content::TutorialBlocksFile;

// Two soft lessons and a forced one. Each soft lesson waits on the game at one step (nothing
// to show) and points at another; the test plays them by tapping the buttons their steps
// listen to.
constexpr const char* kLessons = R"(
  {"name": "Early", "kind": "soft", "activators": [{"type": "FirstRun"}],
   "steps": [
     {"name": "Wait", "plugins": [{"type": "ButtonClickCatcher", "ButtonListening": "GoEarly"}]},
     {"name": "Point", "plugins": [
       {"type": "UIButtonArrowStarter", "TargetButton": "EarlyTarget"},
       {"type": "HintText", "Hint": "Hint_Early"},
       {"type": "ButtonClickCatcher", "ButtonListening": "EarlyTarget", "then": "finish"}]}]},
  {"name": "Late", "kind": "soft", "activators": [{"type": "FirstRun"}],
   "steps": [
     {"name": "Point", "plugins": [
       {"type": "UIButtonArrowStarter", "TargetButton": "LateTarget"},
       {"type": "HintText", "Hint": "Hint_Late"},
       {"type": "ButtonClickCatcher", "ButtonListening": "LateTarget"}]},
     {"name": "Wait", "plugins": [{"type": "ButtonClickCatcher", "ButtonListening": "GoLate", "then": 0}]}]},
  {"name": "Forced", "activators": [{"type": "Poke"}],
   "steps": [
     {"name": "Tap", "plugins": [{"type": "TargetStep", "Target": "ForcedTarget", "Done": ["ForcedDone"], "Hint": "Hint_Forced", "then": "finish"}]}]}
)";

class FingerTurnTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        StartUp();
        m_Subscriptions.push_back(Hollin::Beans::Provide<Tutorial::ITutorialArrowClickPool>(&pool));
        m_Subscriptions.push_back(Hollin::Beans::Provide<Core::Tutorial::TutorialPanel::IActiveTutorPanel>(&panel));
        root = engine::GameObject::Create("HardTutorialController");
        controller = root->AddComponent<Core::Tutorial::HardTutorialController>();
        Tutorial::Content::RegisterTutorialPlugIns(builder);
        // The help line as the screens library registers it.
        builder.Register("HintText", TutorialBlocksBuilder::Kind::Step, [](engine::GameObject* object, PlugInFields& fields) -> engine::Component* {
            auto* hint = object->AddComponent<Common::Tutorial::Action::HintText>();
            // The field holds a key, not the text to show, which is why the tests compare the
            // panel with the localized form of the key.
            hint->m_HintKey = fields.Text("Hint");
            return hint;
        });
        for (const char* name : {"GoEarly", "EarlyTarget", "GoLate", "LateTarget", "ForcedTarget"}) {
            buttons[name] = engine::GameObject::Create(name)->AddComponent<ui::Button>();
            // The lambda copies a pointer to a string literal, so it stays valid after the loop,
            // and the button is looked up when the target is asked for.
            builder.RegisterTarget(name, [this, name] { return buttons[name]->GetGameObject(); });
        }
        // The fact reads the fixture's flag at the time of the call, so a test ends the forced
        // step by setting the flag and running frames.
        builder.RegisterFact("ForcedDone", [this] { return forcedDone; });
        builder.RegisterEvent("Poke", [this](PlugInFields&) {
            TutorialBlocksBuilder::EventSource source;
            source.subscribe = [this](std::function<void()> happened) { return poke.Subscribe(std::move(happened)); };
            return source;
        });
        // Build comes after the registrations because the lesson text refers to those plug-ins,
        // targets, fact and event by name. The text holds three bare objects with commas between
        // them, so it is wrapped into one blocks array here.
        builder.Build(TutorialBlocksFile::Read(std::string(R"({"blocks": [)") + kLessons + "]}", "Lessons"), root);
        // The builder collects its errors in a list, so a mistake in the lesson text has to be
        // turned into a failure here, or the tests would go on with lessons missing.
        for (const auto& error : builder.Errors()) ADD_FAILURE() << error;
        // A null record stands for a new game. PostInit follows Load, and one frame then lets the
        // first finger appear.
        controller->Load(nullptr);
        controller->PostInit();
        Frames(1);
    }

    // A change a step notices in its frame shows on the screen by the next.
    void Tap(const char* name) {
        // The click event is raised directly, without a pointer position, so a tap also reaches a
        // button that has no finger on it. An unknown name throws from at().
        buttons.at(name)->onClick.Invoke();
        Frames(2);
    }
    // The targets whose finger is drawn now.
    std::vector<std::string> Fingers() const {
        std::vector<std::string> shown;
        // The map is sorted by name, so the result is in alphabetical order and not in the order
        // of the lessons. A target can have an arrow that is not drawn, hence the test of both the
        // pointer and its shown flag.
        for (const auto& [name, button] : buttons)
            if (auto* arrow = pool.On(button->GetGameObject()); arrow && arrow->shown) shown.push_back(name);
        return shown;
    }
    std::string Holder() {
        TutorialBlock* block = controller->FingerBlock();
        return block ? block->GetBlockName() : "none";
    }

    tutorial_tests::FakeArrowPool pool;
    FakeHelpPanel panel;
    engine::GameObject* root = nullptr;
    Core::Tutorial::HardTutorialController* controller = nullptr;
    TutorialBlocksBuilder builder;
    std::map<std::string, ui::Button*> buttons;
    bool forcedDone = false;
    engine::Event<> poke;
};

TEST_F(FingerTurnTest, OneLessonShowsTheWayAtATimeAForcedStepFirstAndALaterLessonWaitsForTheOneShowing) {
    struct Moment {
        std::string what;
        std::function<void()> act;
        std::string holder;
        std::vector<std::string> fingers;
        std::string hint;  // the help line's key, empty for none
    };
    // The moments are one continuous run, each starting from the state the one before it left, so
    // they can't be reordered. For example, tapping LateTarget moves Late to its Wait step, which
    // shows nothing, and Early gets the finger. Tapping GoLate sends Late back to step 0 by its
    // "then": 0, yet Early keeps the finger until EarlyTarget is tapped and the lesson finishes.
    const std::vector<Moment> moments{
        {"at the start only the late lesson has something to show", [] {}, "Late", {"LateTarget"}, "Hint_Late"},
        {"the early lesson reaches its pointing step and waits", [this] { Tap("GoEarly"); }, "Late", {"LateTarget"}, "Hint_Late"},
        {"a forced step takes the finger", [this] { poke.Invoke(); Frames(2); }, "Forced", {"ForcedTarget"}, "Hint_Forced"},
        {"the forced step ends: the lesson that showed gets it back", [this] { forcedDone = true; Frames(2); }, "Late", {"LateTarget"}, "Hint_Late"},
        {"the late lesson waits on the game: the early one's turn", [this] { Tap("LateTarget"); }, "Early", {"EarlyTarget"}, "Hint_Early"},
        {"the late lesson points again, after the early one", [this] { Tap("GoLate"); }, "Early", {"EarlyTarget"}, "Hint_Early"},
        {"the early lesson ends", [this] { Tap("EarlyTarget"); }, "Late", {"LateTarget"}, "Hint_Late"},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        m.act();
        // Holder, drawn fingers and help line come from three separate objects, so a change of
        // turn that reaches only one of them fails here.
        EXPECT_EQ(Holder(), m.holder);
        EXPECT_EQ(Fingers(), m.fingers);
        EXPECT_EQ(panel.shown, m.hint.empty() ? std::string() : TextLocalizer::Localize(m.hint));
    }
    // Late is left out because its two steps lead to each other and it does not complete.
    EXPECT_TRUE(controller->IsTutorialBlockCompleted("Early"));
    EXPECT_TRUE(controller->IsTutorialBlockCompleted("Forced"));
}

// A waiting lesson still follows the game: the player who does its tap himself moves it on.
TEST_F(FingerTurnTest, ALessonWaitingForTheFingerStillHearsItsStepsTap) {
    // This takes Early to its pointing step while Late keeps the finger, which is the waiting
    // state the test needs.
    Tap("GoEarly");
    ASSERT_EQ(Holder(), "Late");
    Tap("EarlyTarget");
    EXPECT_TRUE(controller->IsTutorialBlockCompleted("Early"));
    EXPECT_EQ(Holder(), "Late");
    EXPECT_EQ(Fingers(), std::vector<std::string>{"LateTarget"});
}

// A finger that points into a window that is not open is not drawn: its lesson does not keep
// the others waiting, and takes its turn again after the one that took the finger.
TEST_F(FingerTurnTest, ALessonWhoseTargetIsOffTheScreenLeavesTheFingerToTheNext) {
    Tap("GoEarly");
    ASSERT_EQ(Holder(), "Late");
    buttons.at("LateTarget")->GetGameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(Holder(), "Early");
    EXPECT_EQ(Fingers(), std::vector<std::string>{"EarlyTarget"});
    EXPECT_EQ(panel.shown, TextLocalizer::Localize("Hint_Early"));
    buttons.at("LateTarget")->GetGameObject()->SetActive(true);
    Frames(2);
    // Having its target back on the screen does not return the finger to Late, since Early still
    // has something to show.
    EXPECT_EQ(Holder(), "Early");
    EXPECT_EQ(Fingers(), std::vector<std::string>{"EarlyTarget"});
}

}  // namespace finger_turn_tests_file
