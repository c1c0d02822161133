/*
 * Checks how lesson entries written as JSON become tutorial blocks in a scene. The fixture
 * registers a target, two facts, a searcher, an event and a window finder with the builder; Build
 * wraps the entries into a file, and the resulting objects hang under the controller's root. Some
 * tests compare the built components field by field or match the errors for broken entries. Others
 * load and start the controller, then fire events to follow a block's state, or look at which
 * window a name resolves to.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "platform/ui/Button.h"
#include "tutorial/Analytic/TutorialAnalytic.h"
#include "tutorial/ArrowStarters/ArrowStarter.h"
#include "tutorial/BlockStarter/StartSoftTutorialListener.h"
#include "tutorial/Condition/ButtonClickCatcher.h"
#include "tutorial/Content/TutorialBlocksBuilder.h"
#include "tutorial/Content/TutorialPlugIns.h"
#include "tutorial/Listeners/AutoNextListener.h"
#include "tutorial/Listeners/CompleteWorkListener.h"
#include "tutorial/Listeners/OpenCloseWindowListener.h"
#include "tutorial/Listeners/UpgradeLineListener.h"
#include "tutorial/Searcher/Searcher.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialBlockActivatorAfterState.h"
#include "tutorial/Tutorial/TutorialBlockActivatorFirstRun.h"
#include "tutorial/Tutorial/TutorialBlockActivatorOnEvent.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "tutorial/Tutorial/TutorialTargetStep.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"

namespace tutorial_blocks_builder_tests_file {

using Tutorial::BlockState;
using Tutorial::CompleteStateInfo;
using Tutorial::TutorialBlock;
using Tutorial::TutorialState;
using Tutorial::Content::PlugInFields;
using Tutorial::Content::TutorialBlocksBuilder;
using Tutorial::Content::TutorialBlocksFile;

class ShopWindow final : public Window {
protected:
    void AtInit() override {}
    void AtShow() override {}
    void AtClose() override {}
};

// No object of this class exists until the last test creates one, so before that the name
// "MapWindow" has nothing to resolve to.
class MapWindow final : public Window {
protected:
    void AtInit() override {}
    void AtShow() override {}
    void AtClose() override {}
};

// A searcher that finds one given button.
class GivenSearcher final : public Common::Tutorial::Searcher::Searcher {
public:
    ui::Button* GetButton() override { return button; }
    ui::Button* button = nullptr;
};

class TutorialBlocksBuilderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::GameObject::Create("HardTutorialController");
        controller = root->AddComponent<Core::Tutorial::HardTutorialController>();
        window = engine::GameObject::Create("ShopWindow")->AddComponent<ShopWindow>();
        // The button's object is a child of the window's object, which is what lets the path "Buy"
        // inside "ShopWindow" lead to it.
        buy = engine::GameObject::Create("Buy", window->GetGameObject())->AddComponent<ui::Button>();
        Tutorial::Content::RegisterTutorialPlugIns(builder);
        // There are two levels: the outer function hands out a finder and counts that, while the
        // inner one answers single names. The counter thus tells how often a finder was taken, not
        // how many windows were looked up. Names other than "ShopWindow" give null.
        builder.SetWindowFinder([this] {
            ++windowFindersTaken;
            return [this](const std::string& name) -> Window* { return name == "ShopWindow" ? window : nullptr; };
        });
        // Registered as a function, so the target is looked up when asked for; the facts below
        // likewise read the current flags instead of the values they had at registration.
        builder.RegisterTarget("BuyButton", [this] { return buy->GetGameObject(); });
        builder.RegisterFact("Rich", [this] { return rich; });
        builder.RegisterFact("Lucky", [this] { return lucky; });
        // The kind decides where the name may be used: as a searcher it is accepted inside a
        // "Searcher" field, while the same name as a step's plug-in is reported as unknown.
        builder.Register("GivenSearcher", TutorialBlocksBuilder::Kind::Searcher, [this](engine::GameObject* object, PlugInFields&) -> engine::Component* {
            auto* searcher = object->AddComponent<GivenSearcher>();
            searcher->button = buy;
            return searcher;
        });
        // This source has a subscription but no "holds" question: it can say when something
        // happened, not whether something is true now. The name serves both as an activator's type
        // and as a starter's "on".
        builder.RegisterEvent("Poke", [this](PlugInFields&) {
            TutorialBlocksBuilder::EventSource source;
            source.subscribe = [this](std::function<void()> happened) { return poke.Subscribe(std::move(happened)); };
            return source;
        });
    }

    // Takes the entries without the surrounding list, separated by commas if there are several.
    // "Lessons" is the file's name and comes back at the head of the error places, as in
    // "Lessons.blocks[0]".
    std::vector<TutorialBlock*> Build(const std::string& blocks) {
        return builder.Build(TutorialBlocksFile::Read(R"({"blocks": [)" + blocks + "]}", "Lessons"), root);
    }
    // Looks at the root's direct children only and gives null when no block has the name, which
    // the tests also use to show that a block was left out.
    TutorialBlock* BlockNamed(const std::string& name) {
        // The controller renames a block's object with its state: the block keeps its name.
        for (std::size_t i = 0; i < root->GetChildCount(); ++i)
            if (auto* block = root->GetChild(i)->GetComponent<TutorialBlock>(); block && block->GetBlockName() == name) return block;
        return nullptr;
    }

    engine::GameObject* root = nullptr;
    Core::Tutorial::HardTutorialController* controller = nullptr;
    ShopWindow* window = nullptr;
    ui::Button* buy = nullptr;
    bool rich = false, lucky = false;
    int windowFindersTaken = 0;
    engine::Event<> poke;
    // Declared last and therefore destroyed first, before the event and flags that its registered
    // functions reach through the fixture.
    TutorialBlocksBuilder builder;
};

// A block whose one step waits for the window of that class.
std::string WaitsFor(const std::string& block, const std::string& window) {
    return R"({"name": ")" + block + R"(", "activators": [{"type": "FirstRun"}], "steps": [{"name": "S", "plugins": [{"type": "OpenCloseWindowListener", "TargetWindow": ")" + window + R"("}]}]})";
}

// Null has three causes here: no block, a block without such a listener, or a listener without a
// window. A test comparing with a real window fails on each of them.
Window* WaitedFor(TutorialBlock* block) {
    auto* listener = block ? block->GetGameObject()->GetComponentInChildren<Common::Tutorial::OpenCloseWindowListener>(true) : nullptr;
    return listener ? listener->m_TargetWindow : nullptr;
}

// The smallest working block: its one step finishes the whole block as soon as it starts. It
// serves as a predecessor for other blocks and as the good neighbour of a broken one.
constexpr const char* kFirst = R"({"name": "First", "activators": [{"type": "FirstRun"}], "steps": [{"name": "S", "plugins": [{"type": "AutoNextListener", "then": "finish"}]}]})";

TEST_F(TutorialBlocksBuilderTest, AnEntryBecomesABlockWithItsActivatorsStepsAndPlugIns) {
    const auto built = Build(std::string(kFirst) + R"(, {"name": "Lesson", "kind": "soft", "sub_blocks": ["First"], "can_be_blocked": true,
        "per_location": true, "max_shows": 2,
        "activators": [{"type": "AfterBlocks", "blocks": ["First"]}, {"type": "Poke"}],
        "starters": [{"on": "Poke"}],
        "steps": [
          {"name": "Earn", "delay": 0.5, "plugins": [
            {"type": "TargetStep", "Target": "BuyButton", "Done": ["Rich", "Lucky"], "Hint": "Tutorial_Earn", "then": 2},
            {"type": "CompleteWorkListener", "child": "OreMoved", "TargetLineKey": "Lift", "OnlyWithCargo": true, "then": "finish"}]},
          {"name": "Buy", "checkpoint": false, "expect_one_frame": true, "plugins": [
            {"type": "TutorialAnalytic", "StateId": "BuyIt", "Parameter": "coins"},
            {"type": "UIButtonArrowStarter", "Searcher": {"type": "GivenSearcher"}, "WhiteListWindows": ["ShopWindow"],
             "HideArrowToStartCloseWindows": "ShopWindow", "ArrowSettings": {"Offset": [0, 40, 0], "Rotation": [0, 0, 90]}},
            {"type": "ButtonClickCatcher", "ButtonListening": {"window": "ShopWindow", "path": "Buy"}},
            {"type": "UpgradeLineListener", "TargetLineKey": "Mine2", "TargetLevel": 3, "CheckOnStart": false, "IsNotTargetLevel": true}]},
          {"name": "Done", "plugins": [{"type": "AutoNextListener", "then": "finish"}]}]})");
    // Reports each error's text on its own, so a failure shows what was wrong with the entry
    // before the size check below ends the test.
    for (const auto& error : builder.Errors()) ADD_FAILURE() << error;
    ASSERT_EQ(built.size(), 2u);
    TutorialBlock* first = BlockNamed("First");
    TutorialBlock* block = BlockNamed("Lesson");
    ASSERT_TRUE(first && block);
    // Built blocks come back in the order of the file, so "Lesson", the second entry, is at index
    // 1.
    EXPECT_EQ(built[1], block);
    EXPECT_TRUE(block->IsSoft());
    // "First" names no kind, and a block without one is not soft.
    EXPECT_FALSE(first->IsSoft());
    EXPECT_EQ(block->TutorialBlocks(), std::vector<TutorialBlock*>{first});
    EXPECT_TRUE(block->m_CanBeBlocked);
    EXPECT_TRUE(block->UniqueForAllLocations());
    EXPECT_EQ(block->MaxShowTutorial(), 2);
    engine::GameObject* object = block->GetGameObject();
    ASSERT_NE(object->GetComponent<Tutorial::TutorialBlockActivatorAfterState>(), nullptr);
    EXPECT_EQ(object->GetComponent<Tutorial::TutorialBlockActivatorAfterState>()->m_BlocksMustBeCompleted, std::vector<TutorialBlock*>{first});
    EXPECT_NE(object->GetComponent<Tutorial::TutorialBlockActivatorOnEvent>(), nullptr);
    EXPECT_NE(first->GetGameObject()->GetComponent<Tutorial::TutorialBlockActivatorFirstRun>(), nullptr);

    // The three steps get the ids 0, 1 and 2 in file order. A numeric "then" refers to this order,
    // so inserting a step in front of others shifts what such numbers point to.
    auto steps = object->GetComponentsInChildren<TutorialState>(true);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->GetGameObject()->GetName(), "Earn");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(steps[static_cast<std::size_t>(i)]->ID(), i);
    EXPECT_FLOAT_EQ(steps[0]->m_InitDelay, 0.5f);
    // The first step says nothing about checkpoints and is one; a step has to opt out with
    // "checkpoint": false, as the second does.
    EXPECT_TRUE(steps[0]->IsCheckpoint());
    EXPECT_FALSE(steps[1]->IsCheckpoint());
    EXPECT_TRUE(steps[1]->m_ExpectOneFrame);

    auto* target = steps[0]->GetGameObject()->GetComponent<Tutorial::TutorialTargetStep>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->m_StateName, "Earn");
    EXPECT_EQ(target->m_HintKey, "Tutorial_Earn");
    // The step holds a function, not an object; calling it runs the registered target and yields
    // the button's object.
    EXPECT_EQ(target->m_FindTarget(), buy->GetGameObject());
    // "then" has three forms in this entry: the number 2 leads to that step, "finish" completes
    // the block, and leaving it out, as the click catcher does, means simply the next step.
    EXPECT_EQ(target->CompleteInfo().CertainStep(), 2);
    EXPECT_FALSE(target->CompleteInfo().JustNextState());
    // Done when any of its facts holds.
    EXPECT_FALSE(target->m_IsDone());
    // Rich is still false, so Lucky alone has to turn the result. It also shows that the facts are
    // asked anew at each call.
    lucky = true;
    EXPECT_TRUE(target->m_IsDone());
    // "child" puts the plug-in on an object of that name below the step, not on the step's own
    // object, so it is searched for there.
    engine::GameObject* ore = steps[0]->GetGameObject()->Find("OreMoved");
    ASSERT_NE(ore, nullptr);
    auto* moved = ore->GetComponent<Common::Tutorial::CompleteWorkListener>();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->m_TargetLineKey, LineKey::Lift());
    EXPECT_TRUE(moved->m_OnlyWithCargo);
    EXPECT_TRUE(moved->CompleteInfo().CompleteBlock());

    engine::GameObject* buyStep = steps[1]->GetGameObject();
    auto* analytic = buyStep->GetComponent<Common::Tutorial::Analytic::TutorialAnalytic>();
    ASSERT_NE(analytic, nullptr);
    // The entry's field names differ from the keys sent: StateId goes out as "State" and Parameter
    // as "Choice".
    EXPECT_EQ(analytic->GetAnalyticParameters(), nlohmann::json({{"State", "BuyIt"}, {"Choice", "coins"}}));
    auto* arrow = buyStep->GetComponent<Common::Tutorial::ArrowStarters::UIButtonArrowStarter>();
    ASSERT_NE(arrow, nullptr);
    // The searcher written in place stands on the same object.
    ASSERT_NE(arrow->m_Searcher, nullptr);
    EXPECT_EQ(arrow->m_Searcher, buyStep->GetComponent<GivenSearcher>());
    EXPECT_EQ(arrow->m_WhiteListWindows.size(), 1u);
    EXPECT_EQ(arrow->m_WhiteListWindows[0].Get(), window);
    EXPECT_EQ(arrow->m_HideArrowToStartCloseWindows.Get(), window);
    EXPECT_FLOAT_EQ(arrow->m_ArrowSettings.m_Offset.y, 40);
    EXPECT_FLOAT_EQ(arrow->m_ArrowSettings.m_Rotation.z, 90);
    // The entry gives an offset and a rotation but no scale, so the scale keeps its default of 1.
    EXPECT_FLOAT_EQ(arrow->m_ArrowSettings.m_Scale.x, 1);
    auto* catcher = buyStep->GetComponent<Common::Tutorial::Condition::ButtonClickCatcher>();
    ASSERT_NE(catcher, nullptr);
    // The window's name and the path inside it are resolved during the build, leaving a direct
    // pointer to the button.
    EXPECT_EQ(catcher->m_ButtonListening, buy);
    EXPECT_TRUE(catcher->CompleteInfo().JustNextState());
    auto* upgrade = buyStep->GetComponent<Common::Tutorial::UpgradeLineListener>();
    ASSERT_NE(upgrade, nullptr);
    // Line names are parsed into keys: "Mine2" becomes the mine line with number 2, just as "Lift"
    // became the lift's key above.
    EXPECT_EQ(upgrade->m_TargetLineKey, LineKey::Mine(2));
    EXPECT_EQ(upgrade->m_TargetLevel, 3);
    EXPECT_FALSE(upgrade->m_CheckOnStart);
    EXPECT_TRUE(upgrade->m_IsNotTargetLevel);

    auto* starter = object->GetComponentInChildren<Core::Tutorial::BlockStarter::StartSoftTutorialListener>(true);
    ASSERT_NE(starter, nullptr);
    // The entry does not say which block a starter serves; it is the one the starter is written
    // in.
    EXPECT_EQ(starter->m_BlockStarter.m_TutorialBlock.Get(), block);
}

// Each wrong entry is logged with the file and its place, and only its block is left out:
// nothing of it stays in the scene, and the blocks after it are built.
TEST_F(TutorialBlocksBuilderTest, AWrongEntryIsLoggedWithItsPlaceAndOnlyItsBlockIsLeftOut) {
    struct Case {
        const char* what;
        std::string plugins;  // the plug-ins of the broken block's one step
        // Begins with a comma when not empty, because it is pasted straight after the fields
        // already written.
        std::string block;    // further fields of the broken block
        const char* error;
    };
    // Rows with further block fields use a working AutoNextListener, so the one error comes from
    // the field under test. Indexes count from 0: in the white list row a working plug-in stands
    // first, so the bad window is reported at plugins[1].WhiteListWindows[0].
    const Case cases[] = {
        {"an unknown plug-in", R"({"type": "ArowStarter"})", "", "plugins[0].type: unknown plug-in \"ArowStarter\""},
        {"a searcher as a step's plug-in", R"({"type": "GivenSearcher"})", "", "plugins[0].type: unknown plug-in \"GivenSearcher\""},
        {"an unknown field", R"({"type": "AutoNextListener", "CheckOnStart": true})", "", "plugins[0].CheckOnStart: unknown field"},
        {"a required field missing", R"({"type": "CompleteWorkListener"})", "", "plugins[0]: \"TargetLineKey\" missing"},
        {"a line that is none", R"({"type": "CompleteWorkListener", "TargetLineKey": "Shaft2"})", "",
         "plugins[0].TargetLineKey: \"Shaft2\" is no line"},
        {"a bool written as text", R"({"type": "CompleteWorkListener", "TargetLineKey": "Lift", "OnlyWithCargo": "yes"})", "",
         "plugins[0].OnlyWithCargo: not true or false"},
        {"a step result that is none", R"({"type": "AutoNextListener", "then": "later"})", "",
         "plugins[0].then: neither \"next\", \"finish\" nor a step index"},
        {"a negative timer", R"({"type": "CheckTimerListener", "SecondsToTimer": -1})", "", "plugins[0].SecondsToTimer: below 0"},
        {"an unknown booster value", R"({"type": "CheckTypeBoosterListener", "BoosterType": "x3"})", "",
         "plugins[0].BoosterType: unknown value \"x3\""},
        {"an unknown window", R"({"type": "OpenCloseWindowListener", "TargetWindow": "ShoppWindow"})", "",
         "plugins[0].TargetWindow: no window of the class \"ShoppWindow\""},
        {"an unknown window of the white list", R"({"type": "AutoNextListener"}, {"type": "UpgradeButtonArrowStarter", "TargetLine": "Lift", "WhiteListWindows": ["Nope"]})",
         "", "plugins[1].WhiteListWindows[0]: no window of the class \"Nope\""},
        {"an unknown target", R"({"type": "TargetStep", "Target": "SellButton", "Done": ["Rich"]})", "",
         "plugins[0].Target: no known target \"SellButton\""},
        {"an unknown fact", R"({"type": "TargetStep", "Target": "BuyButton", "Done": ["Rich", "Famous"]})", "",
         "plugins[0].Done: no known fact \"Famous\""},
        {"an object path the window lacks", R"({"type": "ButtonClickCatcher", "ButtonListening": {"window": "ShopWindow", "path": "Sell"}})", "",
         "plugins[0].ButtonListening.path: no object \"Sell\" in the window"},
        {"a button and a searcher at once",
         R"({"type": "ButtonClickCatcher", "ButtonListening": "BuyButton", "Searcher": {"type": "GivenSearcher"}})", "",
         "plugins[0]: both \"ButtonListening\" and \"Searcher\""},
        {"an unknown searcher", R"({"type": "ButtonClickCatcher", "Searcher": {"type": "CardSearcher"}})", "",
         "plugins[0].Searcher.type: unknown searcher \"CardSearcher\""},
        {"a field unknown to the searcher", R"({"type": "ButtonClickCatcher", "Searcher": {"type": "GivenSearcher", "Index": 2}})", "",
         "plugins[0].Searcher.Index: unknown field"},
        {"a step nothing can finish", R"({"type": "Hider", "Objects": ["BuyButton"]})", "", "steps[0] \"S\": no plug-in of the step can finish it"},
        {"an after-activator on a block not built before",
         R"({"type": "AutoNextListener"})", R"(, "activators": [{"type": "AfterBlocks", "blocks": ["Later"]}])",
         "activators[0].blocks[0]: no block \"Later\" before this one"},
        {"an unknown activator", R"({"type": "AutoNextListener"})", R"(, "activators": [{"type": "OnPayday"}])",
         "activators[0].type: unknown activator \"OnPayday\""},
        {"an unknown sub-block", R"({"type": "AutoNextListener"})", R"(, "sub_blocks": ["Nobody"])", "sub_blocks[0]: no block \"Nobody\""},
        {"an unknown starter event", R"({"type": "AutoNextListener"})", R"(, "starters": [{"on": "Payday"}])",
         "starters[0].on: unknown event \"Payday\""},
        {"a window event without its window", R"({"type": "AutoNextListener"})", R"(, "starters": [{"on": "WindowShown"}])",
         "starters[0]: \"window\" missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A row that brings its own activators must not get a second list, since the same key
        // would then stand twice in the entry; the other rows get a plain FirstRun.
        const std::string activators = c.block.find("\"activators\"") == std::string::npos ? R"(, "activators": [{"type": "FirstRun"}])" : "";
        const auto built = Build(R"({"name": "Broken")" + activators + c.block + R"(, "steps": [{"name": "S", "plugins": [)" + c.plugins + R"(]}]}, )" +
                                 kFirst);
        // One builder serves all the rows, so exactly one error each time also shows that a build
        // starts with an empty error list.
        ASSERT_EQ(builder.Errors().size(), 1u);
        const std::string& error = builder.Errors()[0];
        // Checked in three parts: the file, index and name of the block, then the place and cause
        // inside it, then the consequence. The broken block is first in the file, hence index 0.
        EXPECT_NE(error.find("Lessons.blocks[0] \"Broken\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find("the block is left out"), std::string::npos) << error;
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0]->GetBlockName(), "First");
        EXPECT_EQ(BlockNamed("Broken"), nullptr);
        // BlockNamed sees only what hangs under the root; this goes through the scene, so a
        // half-built block left elsewhere is noticed too. The controller has not been started, so
        // object names still equal block names.
        for (TutorialBlock* block : engine::Engine::Get().FindObjectsOfType<TutorialBlock>(true))
            EXPECT_NE(block->GetGameObject()->GetName(), "Broken") << "nothing of the broken block stays in the scene";
        // The good block is removed as well, so that the next row does not build another "First"
        // beside it.
        engine::Object::DestroyImmediate(built[0]->GetGameObject());
    }
}

// A block whose activator waits on a game event starts when it happens, after the block it
// follows; its starter takes it up again once it is held back.
TEST_F(TutorialBlocksBuilderTest, ABlockWaitingOnAnEventStartsWhenTheEventHappensAfterTheBlockItFollows) {
    Build(std::string(kFirst) + R"(, {"name": "Lesson", "kind": "soft",
        "activators": [{"type": "AfterBlocks", "blocks": ["First"]}, {"type": "Poke"}],
        "steps": [{"name": "Wait", "plugins": [{"type": "CheckTimerListener", "SecondsToTimer": 100, "then": "finish"}]}]})");
    // The streamed text is evaluated only when the check fails, so index 0 is not read from an
    // empty list.
    ASSERT_TRUE(builder.Errors().empty()) << builder.Errors()[0];
    // Loading comes before PostInit, which starts what can start; null means there is no saved
    // progress.
    controller->Load(nullptr);
    controller->PostInit();
    TutorialBlock* lesson = BlockNamed("Lesson");
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(BlockNamed("First")->GetBlockState(), BlockState::Completed) << "its one step finished as it started";
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting);
    // With "First" completed, one of the two activators is met. Passing frames must not make up
    // for the missing event.
    Frames(3);
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting);
    poke.Invoke();
    // Now both conditions are met: the earlier block is done and the event has happened. The
    // 100-second timer holds the lesson in its first step, index 0, so the state can be checked.
    EXPECT_EQ(lesson->GetBlockState(), BlockState::InProgress);
    EXPECT_EQ(lesson->IdActiveState(), 0);
    EXPECT_EQ(controller->RunningBlock(), lesson);
    EXPECT_EQ(controller->RunningForcedBlock(), nullptr) << "a soft lesson does not hold the screen";
}

TEST_F(TutorialBlocksBuilderTest, AStarterTakesAWaitingBlockUpAgainOnItsEvent) {
    bool ready = false;
    // The reverse of Poke: this source answers whether it holds but offers no subscription, so a
    // change of the flag announces itself to nobody.
    builder.RegisterEvent("Ready", [&ready](PlugInFields&) {
        TutorialBlocksBuilder::EventSource source;
        source.holds = [&ready] { return ready; };
        return source;
    });
    // The two events have separate jobs: Ready decides whether the block may start, and Poke is
    // the moment at which that is asked again.
    Build(R"({"name": "Lesson", "activators": [{"type": "Ready"}], "starters": [{"on": "Poke"}],
        "steps": [{"name": "Wait", "plugins": [{"type": "CheckTimerListener", "SecondsToTimer": 100}]}]})");
    ASSERT_TRUE(builder.Errors().empty()) << builder.Errors()[0];
    controller->Load(nullptr);
    controller->PostInit();
    Frames(1);
    TutorialBlock* lesson = BlockNamed("Lesson");
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting);
    poke.Invoke();
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting) << "its activator does not hold yet";
    ready = true;
    // Nothing has signalled the changed flag, so it takes a second poke to have the activator
    // asked again; this time it holds.
    poke.Invoke();
    EXPECT_EQ(lesson->GetBlockState(), BlockState::InProgress);
    // The entry names no kind, so the running lesson counts as forced, unlike the soft lesson in
    // the test before.
    EXPECT_EQ(controller->RunningForcedBlock(), lesson);
}

// A build asks for its window finder once, at its first question, and the next build asks again.
TEST_F(TutorialBlocksBuilderTest, EachBuildTakesItsWindowFinderOnceAndOnlyWhenAWindowIsNamed) {
    // No window is named in this block, so the build never needs a finder and the counter stays at
    // 0.
    Build(kFirst);
    EXPECT_EQ(windowFindersTaken, 0);
    // Three blocks ask for the window, two through a listener and one through a button's path, yet
    // they share the finder taken at the first question: the counter goes to 1, not 3.
    Build(WaitsFor("A", "ShopWindow") + "," + WaitsFor("B", "ShopWindow") +
          R"(, {"name": "C", "activators": [{"type": "FirstRun"}], "steps": [{"name": "S", "plugins": [{"type": "ButtonClickCatcher", "ButtonListening": {"window": "ShopWindow", "path": "Buy"}}]}]})");
    ASSERT_TRUE(builder.Errors().empty()) << builder.Errors()[0];
    EXPECT_EQ(windowFindersTaken, 1);
    Build(WaitsFor("D", "ShopWindow"));
    EXPECT_EQ(windowFindersTaken, 2);
}

// The game's finder: by the class's full or short name, the window manager's window before any
// other of its class, and the windows as they are when each build starts.
TEST_F(TutorialBlocksBuilderTest, TheGameFindsAWindowAsTheWindowManagerHasItWhenTheBuildStarts) {
    // A separate builder on which SetWindowFinder is not called, so that names go through the
    // finder the game uses instead of the fixture's counting one.
    TutorialBlocksBuilder game;
    Tutorial::Content::RegisterTutorialPlugIns(game);
    engine::GameObject* windowsRoot = engine::GameObject::Create("Windows");
    // A second window of the same class, besides the one from SetUp. Which of the two a block ends
    // up with tells where the finder looked.
    auto* registered = engine::GameObject::Create("ShopWindow", windowsRoot)->AddComponent<ShopWindow>();
    auto* manager = engine::GameObject::Create("WindowController")->AddComponent<WindowController>();
    // Has to be set before PreInit, which takes in the windows below this root.
    manager->m_WindowsRoot = engine::Ref<engine::GameObject>(windowsRoot);
    auto build = [&](const std::string& blocks) {
        return game.Build(TutorialBlocksFile::Read(R"({"blocks": [)" + blocks + "]}", "Lessons"), root);
    };

    // Before the manager has taken its windows in, the first of the class in the scene.
    auto built = build(WaitsFor("Early", "ShopWindow") + "," + WaitsFor("Map", "MapWindow"));
    ASSERT_EQ(built.size(), 1u);
    // The manager exists but has taken in nothing yet, so the fixture's window, created earlier,
    // is found in the scene. The block that names the absent MapWindow is left out with the single
    // error checked next.
    EXPECT_EQ(WaitedFor(built[0]), window);
    ASSERT_EQ(game.Errors().size(), 1u);
    EXPECT_NE(game.Errors()[0].find("no window of the class \"MapWindow\""), std::string::npos) << game.Errors()[0];

    manager->PreInit();
    // Created after PreInit and outside the windows root, so the manager does not know it; the
    // block naming it shows that the finder still falls back to the scene.
    auto* map = engine::GameObject::Create("MapWindow")->AddComponent<MapWindow>();
    built = build(WaitsFor("Late", "ShopWindow") + "," + WaitsFor("Full", engine::FullTypeNameOf(*registered)) + "," + WaitsFor("Map", "MapWindow"));
    for (const auto& error : game.Errors()) ADD_FAILURE() << error;
    ASSERT_EQ(built.size(), 3u);
    // The same short name that led to the fixture's window now leads to the manager's, and so does
    // the full class name. Blocks built earlier are not looked at again here; the new answer
    // belongs to the new build.
    EXPECT_EQ(WaitedFor(built[0]), registered);
    EXPECT_EQ(WaitedFor(built[1]), registered);
    EXPECT_EQ(WaitedFor(built[2]), map);
}

}  // namespace tutorial_blocks_builder_tests_file
