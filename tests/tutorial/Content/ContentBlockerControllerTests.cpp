/*
 * Checks content gates: a configured id has one action for the closed state and one for the open
 * state, and recording actions write what ran into m_Shown, which the tests compare as an exact
 * sequence. Make wires a controller to a fake count of shafts, loads a record and starts it; the
 * tests then raise the count by hand. The record's ids are watched as well, since a saved id opens
 * its gates on the next start. Other tests drive two conditions directly or run lessons whose
 * activator waits for a gate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FakeBeans.h"
#include "RegisteredComponent.h"
#include "SaveRoundTrip.h"
#include "core/Hollin/ApplicationContext.h"
#include "platform/engine/GameObject.h"
#include "production/IMinesState.h"
#include "tutorial/Content/Actions/ActionBase.h"
#include "tutorial/Content/Actions/ChangePlomarkStatusAction.h"
#include "tutorial/Content/Conditions/CardCondition.h"
#include "tutorial/Content/Conditions/InstantCollectionCondition.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "tutorial/Content/TutorialBlocksBuilder.h"
#include "tutorial/Content/TutorialBlocksFile.h"
#include "tutorial/Content/TutorialPlugIns.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"

namespace content_blocker_controller_tests_file {

using Content::ContentBlockerController;
using Content::ContentBlockerData;

// The live parts are count and added; the getters for mines, anchors and containers return null,
// so code driven by this fake can ask how many shafts there are and hear of new ones, but cannot
// reach a shaft object.
class FakeMines final : public IMinesState {
public:
    int MinesCount() const override { return count; }
    engine::Event<int>& OnMineAdded() override { return added; }
    MineLine* GetMine(int) override { return nullptr; }
    engine::GameObject* GetLiftAnchor(int) override { return nullptr; }
    engine::GameObject* GetLiftBottomAnchor(int) override { return nullptr; }
    IProductContainer* GetContainer(int) override { return nullptr; }
    // The location is ignored: whichever key is asked about, the answer is the same count that
    // MinesCount gives.
    int GetCountOpenShaftInMine(const LocationKey&) const override { return count; }
    void KillAnimations() override {}
    // The count goes up before the event fires, so a listener that asks MinesCount from inside its
    // handler already sees the new total. The event carries the zero-based index: the sixth Add
    // sends 5 while count is 6.
    void Add() {
        ++count;
        added.Invoke(count - 1);
    }
    int count = 0;
    engine::Event<int> added;
};

// Writes what the gate's content did into the test's list.
class RecordingAction final : public Content::Actions::ActionBase {
public:
    void Execute() override { log->push_back(text); }
    // Null until Make sets it right after AddComponent; Execute dereferences it without a check,
    // so the action must not run before that.
    std::vector<std::string>* log = nullptr;
    std::string text;
};

class ContentBlockerControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture's own m_Mines is put in place before a test calls Make, so that the context
        // finds it there when it wires the controller.
        m_Fakes.Add<IMinesState>(m_Mines);
    }
    // Null stands for a new game. The returned controller is a component of a newly created
    // object, which stays in the scene after the call; a test that calls Make repeatedly and wants
    // the earlier gates gone must destroy their object itself.
    ContentBlockerController& Make(std::unique_ptr<Data> saved) {
        auto* object = engine::GameObject::Create("ContentBlockerController");
        auto* controller = testing_support::AddRegistered<ContentBlockerController>(object);
        // Four ids are configured but five gates report, because two gates share "super" and use
        // the same pair of actions. That is why "super closed" appears twice in the expected
        // lists.
        for (const char* id : {"cards", "super", "research", "location"}) {
            // Captures id by reference, which holds because the lambda is called within the same
            // pass of the loop. The text is copied into the recording, so "cards" and "closed"
            // become "cards closed" and outlive the pass.
            auto action = [&](const std::string& what) {
                auto* recording = object->AddComponent<RecordingAction>();
                recording->log = &m_Shown;
                recording->text = std::string(id) + " " + what;
                return recording;
            };
            controller->_configs.push_back({id, action("closed"), action("open")});
        }
        // The game scene's boot: the container gives the controller the mines.
        auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        context->InitContext({controller});
        // The fixture keeps a shared owner, so the context lives on after Make returns and lasts
        // as long as the test.
        m_Contexts.push_back(context);
        // The record goes in before the start: by the end of Initing the gates have settled
        // between closed and open, and both the saved ids and the mines have a say in that.
        controller->Load(std::move(saved));
        controller->Initing();
        return *controller;
    }
    // An entry whose condition state is false gets the suffix " (unmet)", so comparing with bare
    // ids checks the state as well as the presence, order and number of the entries.
    static std::vector<std::string> SavedIds(const ContentBlockerController& controller) {
        std::vector<std::string> ids;
        for (const auto& save : controller.Record()._saves) ids.push_back(save.SaveId + (save.ConditionState ? "" : " (unmet)"));
        return ids;
    }

    FakeMines m_Mines;
    testing_support::FakeBeans m_Fakes;
    std::vector<std::shared_ptr<Hollin::ApplicationContext>> m_Contexts;
    std::vector<std::string> m_Shown;
};

using Strings = std::vector<std::string>;

TEST_F(ContentBlockerControllerTest, ANewGameShowsEveryGateClosedAndTheShaftsOpenThemOneByOne) {
    ContentBlockerController& controller = Make(nullptr);
    EXPECT_EQ(m_Shown, (Strings{"cards closed", "super closed", "super closed", "research closed", "location closed"}));
    m_Shown.clear();
    for (int i = 0; i < 5; ++i) m_Mines.Add();
    EXPECT_TRUE(m_Shown.empty()) << "five shafts open nothing";
    m_Mines.Add();  // the sixth
    EXPECT_EQ(m_Shown, Strings{"cards open"});
    EXPECT_EQ(SavedIds(controller), Strings{"cards"});
    // Another shaft past the sixth shows the content again; it is not saved again.
    m_Mines.Add();
    EXPECT_EQ(m_Shown, (Strings{"cards open", "cards open"}));
    m_Mines.Add();  // the eighth
    // The eighth shaft makes the cards gate show its content a third time and opens one of the two
    // "super" gates; the other one with that id stays silent, hence a single "super open".
    EXPECT_EQ(m_Shown, (Strings{"cards open", "cards open", "cards open", "super open"}));
    EXPECT_EQ(SavedIds(controller), (Strings{"cards", "super"}));
}

TEST_F(ContentBlockerControllerTest, OpenedGatesOpenAtOnceOnTheNextStartAndStayOpen) {
    std::unique_ptr<Data> saved;
    {
        ContentBlockerController& first = Make(nullptr);
        for (int i = 0; i < 8; ++i) m_Mines.Add();
        // Gates stand in the order cards, super, super, research, location, so index 3 is
        // research. Shafts do not open it here, so its condition is completed by force.
        first.Blockers()[3]->Condition()->ForceComplete();  // the research lab paid for
        // The record passes through the test's data directory, so the second start works from what
        // was written and read back instead of the first controller's live record.
        saved = testing_support::RoundTrip(m_DataDir, *first.GetSave());
    }
    // A new location without shafts: what was opened stays open, the rest is closed.
    m_Mines.count = 0;
    // Both controllers' actions write into the same list; clearing it leaves just the lines of the
    // second start.
    m_Shown.clear();
    ContentBlockerController& second = Make(std::move(saved));
    // Both "super" gates are open now although the shafts opened one of them before: the record
    // holds the id, and the id counts for the pair. With count at 0, the openings can come from
    // nothing but the record.
    EXPECT_EQ(m_Shown, (Strings{"cards open", "super open", "super open", "research open", "location closed"}));
    EXPECT_EQ(SavedIds(second), (Strings{"cards", "super", "research"})) << "nothing saved twice";
    m_Shown.clear();
    m_Mines.Add();
    EXPECT_TRUE(m_Shown.empty()) << "an opened gate no longer listens";
}

TEST_F(ContentBlockerControllerTest, AForeignRecordStartsEmptyAndTheGatesAskTheGameAgain) {
    // A valid record of an unrelated type, to show that the controller does not take over content
    // it cannot recognise as its own.
    class Foreign final : public Data {
    public:
        Data& SetDefault() override { return *this; }
        DATA_RECORD(Foreign, "Foreign", value)
        int value = 1;
    };
    // Set directly, without an event, so the cards gate can open only by asking for the count as
    // it starts. The opening is then saved just as one met later would be.
    m_Mines.count = 6;
    ContentBlockerController& controller = Make(std::make_unique<Foreign>());
    EXPECT_EQ(m_Shown, (Strings{"cards open", "super closed", "super closed", "research closed", "location closed"}));
    EXPECT_EQ(SavedIds(controller), Strings{"cards"});
}

// The card and the location gates, by the state of the game at start and by what happens then.
TEST(ContentBlockerConditionsTest, TheCardAndLocationGatesOpenAsTheirConditionsHold) {
    struct Case {
        const char* name;
        bool saved;        // the gate's entry in the record
        bool holdsAtStart;  // the game already meets it at start
        bool eventMeets;   // what the later event brings meets it
        bool metAfterStart, metAfterEvent;
        int completions;
    };
    const Case cases[] = {
        {"saved", true, false, false, true, true, 0},
        {"holds at start", false, true, false, true, true, 1},
        {"met later", false, false, true, false, true, 1},
        {"an event that does not meet it", false, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The condition's question reads this variable by reference, so changing it later
            // changes the answer the condition gets on its next look.
            bool has = c.holdsAtStart;
            engine::Event<> added;
            Content::Conditions::CardCondition card(c.saved, [&] { return has; }, &added);
            int completions = 0;
            auto counted = card.onCompleted().Subscribe([&] { ++completions; });
            // A condition built as saved is complete from its constructor and is not initialized.
            // Its row therefore expects 0 completions: being restored is not reported as a
            // completion.
            if (!card.IsCompleted()) card.Initialize();
            EXPECT_EQ(card.IsCompleted(), c.metAfterStart);
            // For "met later", has turns from false to true here; the first event completes the
            // condition and the second leaves completions at 1.
            has = has || c.eventMeets;
            added.Invoke();
            added.Invoke();  // a second event after it was met changes nothing
            EXPECT_EQ(card.IsCompleted(), c.metAfterEvent);
            EXPECT_EQ(completions, c.completions);
        }
        {
            const LocationKey second{Island::Island1, Location::Location2};
            engine::Event<LocationKey> bought;
            // The question's answer stays fixed within a row. In "met later" it remains false, so
            // the location bought in the event must complete the condition by itself.
            Content::Conditions::InstantCollectionCondition location(
                c.saved, [&](const LocationKey& key) { return c.holdsAtStart && key == second; }, &bought, second);
            int completions = 0;
            auto counted = location.onCompleted().Subscribe([&] { ++completions; });
            if (!location.IsCompleted()) location.Initialize();
            EXPECT_EQ(location.IsCompleted(), c.metAfterStart);
            // Another location comes first and must not complete the gate; without this event, a
            // condition that ignored the key would pass too.
            bought.Invoke(LocationKey{Island::Island2, Location::Location1});
            if (c.eventMeets) bought.Invoke(second);
            EXPECT_EQ(location.IsCompleted(), c.metAfterEvent);
            EXPECT_EQ(completions, c.completions);
        }
    }
}

TEST_F(ContentBlockerControllerTest, TheOpenedSecondLocationLogsItsForcedCompletion) {
    const LocationKey second{Island::Island1, Location::Location2};
    // No event is given, since the question already answers yes for this location and Initialize
    // completes the condition at once.
    Content::Conditions::InstantCollectionCondition location(false, [&](const LocationKey& key) { return key == second; }, nullptr, second);
    location.Initialize();
    EXPECT_TRUE(location.IsCompleted());
    EXPECT_TRUE(m_Log.Contains("collection force completed"));
}

// A lesson about some content waits for its gate ("ContentOpened"): it starts at once when the
// gate is open already, when it opens later (either of two gates sharing an id opens it), and
// never for an id no gate has, which is logged.
TEST_F(ContentBlockerControllerTest, ALessonWaitingForItsGateStartsWhenTheGateOpens) {
    struct Case {
        const char* name;
        const char* gate;
        int shaftsAtStart, shaftsLater;
        Tutorial::BlockState atStart, later;
    };
    using S = Tutorial::BlockState;
    // Cards need six shafts and super eight: 2 + 4 = 6 opens the lesson's gate, 2 + 3 = 5 does
    // not, and 0 + 8 = 8 opens one of the "super" pair, which is enough.
    const Case cases[] = {
        {"open before", "cards", 6, 0, S::InProgress, S::InProgress},
        {"opens later", "cards", 2, 4, S::Waiting, S::InProgress},
        {"not yet", "cards", 2, 3, S::Waiting, S::Waiting},
        {"one of two gates with the id", "super", 0, 8, S::Waiting, S::InProgress},
        {"an id no gate has", "nothing", 8, 1, S::Waiting, S::Waiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Make, so that the gates see the starting shafts when they start; the later
        // ones arrive as events.
        m_Mines.count = c.shaftsAtStart;
        ContentBlockerController& gates = Make(nullptr);
        auto* root = engine::GameObject::Create("HardTutorialController");
        auto* tutorial = root->AddComponent<Core::Tutorial::HardTutorialController>();
        Tutorial::Content::TutorialBlocksBuilder builder;
        Tutorial::Content::RegisterTutorialPlugIns(builder);
        // The step waits on a 1000-second timer, which keeps a started lesson InProgress long
        // enough to be observed instead of finishing at once.
        const auto file = Tutorial::Content::TutorialBlocksFile::Read(
            R"({"blocks": [{"name": "Lesson", "kind": "soft", "activators": [{"type": "ContentOpened", "content": ")" + std::string(c.gate) +
                R"("}], "steps": [{"name": "Wait", "plugins": [{"type": "CheckTimerListener", "SecondsToTimer": 1000}]}]}]})",
            "lessons");
        const auto built = builder.Build(file, root);
        ASSERT_EQ(built.size(), 1u) << ::testing::PrintToString(builder.Errors());
        tutorial->Init();
        EXPECT_EQ(built[0]->GetBlockState(), c.atStart);
        for (int i = 0; i < c.shaftsLater; ++i) m_Mines.Add();
        EXPECT_EQ(built[0]->GetBlockState(), c.later);
        if (std::string(c.gate) == "nothing") {
            EXPECT_TRUE(m_Log.Contains("no gate \"nothing\""));
        }
        // The row's lesson and gates go away together, so the next row's shafts and lesson do not
        // meet leftovers from this one.
        engine::Object::DestroyImmediate(root);
        engine::Object::DestroyImmediate(gates.GetGameObject());
    }
    // Without the gate's id the entry is wrong: logged with its place, and the block left out.
    Make(nullptr);
    auto* root = engine::GameObject::Create("HardTutorialController");
    Tutorial::Content::TutorialBlocksBuilder builder;
    Tutorial::Content::RegisterTutorialPlugIns(builder);
    const auto file = Tutorial::Content::TutorialBlocksFile::Read(
        R"({"blocks": [{"name": "Lesson", "activators": [{"type": "ContentOpened"}], "steps": [{"name": "Wait", "plugins": [{"type": "AutoNextListener"}]}]}]})",
        "lessons");
    EXPECT_TRUE(builder.Build(file, root).empty());
    ASSERT_EQ(builder.Errors().size(), 1u);
    EXPECT_NE(builder.Errors()[0].find("content"), std::string::npos) << builder.Errors()[0];
}

}  // namespace
