#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "SaveRoundTrip.h"
#include "TutorialTestScene.h"
#include "tutorial/Action/TutorialAction.h"
#include "tutorial/Action/TutorialHideSellButton.h"
#include "tutorial/BlockRestarter/TutorialEndGameListener.h"
#include "tutorial/BlockStarter/StartSoftTutorialListener.h"

namespace block_starter_tests_file {

using namespace tutorial_tests;
using Core::Tutorial::BlockRestarter::TutorialEndGameListener;
using Core::Tutorial::BlockStarter::StartSoftTutorialListener;

// An activator whose condition the test sets without telling anyone: only a new look at it
// (the block's Init) finds it satisfied.
class QuietActivator final : public engine::Component, public Tutorial::ITutorialBlockActivator {
public:
    engine::Event<ITutorialBlockActivator*>& OnConditionCompleted() override { return m_Event; }
    bool IsConditionCompleted() const override { return satisfied; }
    bool Init(HardTutorialController&) override { return satisfied; }
    bool satisfied = false;

private:
    engine::Event<ITutorialBlockActivator*> m_Event;
};

class BlockStarterTest : public testing_support::EngineTest {
protected:
    static std::string Saved(HardTutorialController& controller) {
        nlohmann::json fields;
        controller.GetSave()->WriteFields(fields);
        return fields.dump();
    }
    StartSoftTutorialListener* StarterOf(TutorialBlock& block) {
        auto* listener = block.GetGameObject()->AddComponent<StartSoftTutorialListener>();
        listener->m_BlockStarter.m_TutorialBlock = &block;
        return listener;
    }
    TutorialEndGameListener* RestarterOf(TutorialBlock& block) {
        auto* listener = block.GetGameObject()->AddComponent<TutorialEndGameListener>();
        listener->m_BlockRestarter.m_TutorialBlock = &block;
        return listener;
    }
};

// The starter takes a block up from its record, but never one that runs or is done.
TEST_F(BlockStarterTest, TheStarterTakesUpAWaitingOrHeldBackBlockAndLeavesARunningOrCompletedOne) {
    struct Case {
        const char* name;
        bool quiet;  // the lesson also waits on a condition of its own
        void (*arrange)(TutorialScene&);
        BlockState before;
        BlockState after;
        int runningAfter;  // the step of "Lesson" running after the start, -1: none
        int stepInits;     // Inits of the lesson's step 0 after the start
    };
    const Case cases[] = {
        {"running: nothing changes", false, [](TutorialScene&) {}, BlockState::InProgress, BlockState::InProgress, 0, 1},
        {"completed: nothing changes", false,
         [](TutorialScene& s) {
             s.Step("Lesson", 0).Finish();
             s.Step("Lesson", 1).Finish();
         },
         BlockState::Completed, BlockState::Completed, -1, 1},
        {"waiting on a condition that came true quietly: it starts", true,
         [](TutorialScene& s) { s.Block("Lesson").GetGameObject()->GetComponent<QuietActivator>()->satisfied = true; },
         BlockState::Waiting, BlockState::InProgress, 0, 1},
        {"waiting on a condition still false: it goes on waiting", true, [](TutorialScene&) {}, BlockState::Waiting,
         BlockState::Waiting, -1, 0},
        {"held back by another block: its checkpoint step runs again", false,
         [](TutorialScene& s) {
             TutorialBlock& holder = s.Block("Holder");
             holder.m_TutorialBlocks = {&s.Block("Lesson")};
             holder.m_CanBeBlocked = true;
             s.Step("Holder", 0).Finish();
             // What the held-back step reports is ignored: it is put down with nothing running.
             s.Step("Lesson", 0).Finish();
         },
         BlockState::Blocked, BlockState::Blocked, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialScene scene({{"Lesson", Linear(2), {}}, {"Holder", Linear(3), {}}});
        if (c.quiet) scene.Block("Lesson").GetGameObject()->AddComponent<QuietActivator>();
        scene.Start(nullptr);
        c.arrange(scene);
        TutorialBlock& lesson = scene.Block("Lesson");
        ASSERT_EQ(lesson.GetBlockState(), c.before);
        StarterOf(lesson)->Activate();
        EXPECT_EQ(lesson.GetBlockState(), c.after);
        EXPECT_EQ(scene.Running("Lesson"), c.runningAfter);
        EXPECT_EQ(scene.Step("Lesson", 0).inits, c.stepInits);
    }
}

TEST_F(BlockStarterTest, TheRestarterRunsACompletedLessonAgainWithoutTouchingItsSavedProgress) {
    TutorialScene scene({{"Lesson", Linear(3), {}}});
    scene.Start(nullptr);
    for (int i = 0; i < 3; ++i) scene.Step("Lesson", i).Finish();
    ASSERT_TRUE(scene.Record("Lesson").m_IsCompleted);
    const std::string savedBefore = Saved(*scene.controller);
    std::vector<std::string> completed;
    auto onBlock = scene.controller->OnBlockCompleted.Subscribe([&](const std::string& name) { completed.push_back(name); });

    TutorialEndGameListener* restarter = RestarterOf(scene.Block("Lesson"));
    restarter->Activate();
    EXPECT_EQ(scene.Block("Lesson").GetBlockState(), BlockState::InProgress);
    EXPECT_EQ(scene.Running("Lesson"), 0);
    scene.Step("Lesson", 0).Finish();
    EXPECT_EQ(scene.Running("Lesson"), 1);
    // The lesson's progress this time is its own: the save still holds the one record, completed.
    EXPECT_EQ(Saved(*scene.controller), savedBefore);
    EXPECT_TRUE(scene.controller->IsTutorComplete());
    scene.Step("Lesson", 1).Finish();
    scene.Step("Lesson", 2).Finish();
    EXPECT_EQ(scene.Block("Lesson").GetBlockState(), BlockState::Completed);
    EXPECT_EQ(completed, std::vector<std::string>{"Lesson"});
    EXPECT_EQ(Saved(*scene.controller), savedBefore);

    // And as often as the player gets stuck.
    restarter->Activate();
    EXPECT_EQ(scene.Running("Lesson"), 0);
}

// Restarted in the middle, the lesson's running step is put down before step 0 starts, so
// nothing of it (an arrow, a listener) stays behind to finish the lesson from there.
TEST_F(BlockStarterTest, RestartingALessonInTheMiddleEndsTheStepThatRan) {
    TutorialScene scene({{"Lesson", Linear(3), {}}});
    scene.Start(nullptr);
    scene.Step("Lesson", 0).Finish();
    scene.Step("Lesson", 1).Finish();
    ASSERT_EQ(scene.Running("Lesson"), 2);
    const int endsBefore = scene.Step("Lesson", 2).ends;

    RestarterOf(scene.Block("Lesson"))->Activate();
    EXPECT_EQ(scene.Step("Lesson", 2).ends, endsBefore + 1);
    EXPECT_FALSE(scene.Step("Lesson", 2).GetComponent<TutorialState>()->IsActive());
    EXPECT_EQ(scene.Running("Lesson"), 0);
    // What the old step would still report goes nowhere.
    scene.Step("Lesson", 2).Finish();
    EXPECT_EQ(scene.Running("Lesson"), 0);
    EXPECT_EQ(scene.Block("Lesson").GetBlockState(), BlockState::InProgress);
}

// A lesson places these through its steps' actions: one step hides a button for its
// duration, and its end starts a lesson of its own.
TEST_F(BlockStarterTest, AStepsActionsHideAButtonWhileItRunsAndStartTheNextLessonAsItEnds) {
    TutorialScene scene({{"Managers", Linear(2), {}}, {"Soft", Linear(1), {}}});
    scene.Block("Soft").GetGameObject()->AddComponent<QuietActivator>();
    engine::GameObject* sell = engine::GameObject::Create("SellButton");
    engine::GameObject* other = engine::GameObject::Create("OtherButton");
    auto* hider = scene.root->AddComponent<Core::Tutorial::TutorialHideSellButton>();
    hider->m_Objects = {sell, other};
    StartSoftTutorialListener* soft = StarterOf(scene.Block("Soft"));
    auto* action = scene.Step("Managers", 1).GetGameObject()->AddComponent<Common::Tutorial::Action::TutorialAction>();
    action->m_BeginAction = {[hider] { hider->SetHide(); }};
    action->m_CompleteAction = {[hider] { hider->SetActive(); }, [soft] { soft->Activate(); }};
    scene.Start(nullptr);
    ASSERT_EQ(scene.Block("Soft").GetBlockState(), BlockState::Waiting);

    EXPECT_TRUE(sell->ActiveSelf());
    scene.Step("Managers", 0).Finish();
    EXPECT_FALSE(sell->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
    scene.Block("Soft").GetGameObject()->GetComponent<QuietActivator>()->satisfied = true;
    scene.Step("Managers", 1).Finish();
    EXPECT_TRUE(sell->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_EQ(scene.Running("Soft"), 0);

    // A button destroyed since is passed over.
    engine::Object::DestroyImmediate(other);
    hider->SetHide();
    EXPECT_FALSE(sell->ActiveSelf());
    engine::Object::DestroyImmediate(sell);
}

}  // namespace block_starter_tests_file
