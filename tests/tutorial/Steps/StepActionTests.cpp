/*
 * Exercises the step parts that act on the scene or wait for a click: hiding and showing objects,
 * running begin and complete actions, scrolling a list to a button, and finishing a step on a
 * click. Each test builds its objects by hand, sets the component's public fields, then calls Init
 * for the step's start and, where the end matters, End. GivenSearcher takes the place of a real
 * search, so a test decides which button is found, or that none is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/ui/Button.h"
#include "tutorial/Action/Hider.h"
#include "tutorial/Action/ScrollTo.h"
#include "tutorial/Action/TutorialAction.h"
#include "tutorial/Condition/ButtonClickCatcher.h"
#include "tutorial/Searcher/Searcher.h"

namespace step_action_tests_file {

using namespace Common::Tutorial;

// Hands out the button it was given, as a searcher finds one in a window.
class GivenSearcher final : public Searcher::Searcher {
public:
    ui::Button* GetButton() override { return button; }
    // Null, the default, means that nothing was found.
    ui::Button* button = nullptr;
};

class StepActionTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // Objects destroyed during a test are skipped, so none is destroyed twice; the base
        // tear-down runs last.
        for (auto* object : m_Objects)
            if (!object->IsDestroyed()) engine::Object::DestroyImmediate(object);
        EngineTest::TearDown();
    }
    engine::GameObject* Make(const std::string& name) {
        m_Objects.push_back(engine::GameObject::Create(name));
        return m_Objects.back();
    }
    std::vector<engine::GameObject*> m_Objects;
};

TEST_F(StepActionTest, AHiderHidesForTheStepAndShowsAfterOrTheOtherWayRound) {
    for (const bool hideOnStart : {true, false}) {
        SCOPED_TRACE(hideOnStart ? "hidden during the step" : "shown during the step");
        engine::GameObject* a = Make("A");
        engine::GameObject* b = Make("B");
        auto* hider = Make("Hider")->AddComponent<Action::Hider>();
        // The empty reference sits in the middle, so b shows that the hider goes on past it and
        // does not stop there.
        hider->m_Objects = {engine::Ref<engine::GameObject>(a), engine::Ref<engine::GameObject>(), engine::Ref<engine::GameObject>(b)};
        hider->m_HideOnStart = hideOnStart;
        hider->Init();
        EXPECT_EQ(a->ActiveSelf(), !hideOnStart);
        EXPECT_EQ(b->ActiveSelf(), !hideOnStart) << "the missing entry between them is skipped";
        hider->End();
        EXPECT_EQ(a->ActiveSelf(), hideOnStart);
        EXPECT_EQ(b->ActiveSelf(), hideOnStart);
    }
    EXPECT_TRUE(m_Log.Contains("m_Objects element == null"));
}

TEST_F(StepActionTest, ATutorialActionRunsItsBeginAndCompleteActions) {
    std::vector<std::string> ran;
    auto* action = Make("Action")->AddComponent<Action::TutorialAction>();
    // The null entry after begin must be passed over: Init still runs begin, and nothing else.
    action->m_BeginAction = {[&] { ran.push_back("begin"); }, nullptr};
    action->m_CompleteAction = {[&] { ran.push_back("complete"); }};
    action->Init();
    EXPECT_EQ(ran, std::vector<std::string>{"begin"});
    action->End();
    EXPECT_EQ(ran, (std::vector<std::string>{"begin", "complete"}));
}

TEST_F(StepActionTest, ScrollToBringsTheFoundButtonToHeightZero) {
    engine::GameObject* content = Make("Content");
    content->SetPosition({5, 500, 0});
    engine::GameObject* target = engine::GameObject::Create("Target", content);
    // The content has to move by the target's height of 120: 500 - 120 = 380, which takes the
    // target, its child, from 120 to 0. Only y changes; x stays 5.
    target->SetPosition({5, 120, 0});
    auto* searcher = Make("Searcher")->AddComponent<GivenSearcher>();
    auto* scroll = Make("ScrollTo")->AddComponent<Action::ScrollTo>();
    scroll->m_Searcher = searcher;
    scroll->m_Content = content;
    scroll->Init();
    EXPECT_FLOAT_EQ(content->GetPosition().y, 500) << "no target: the list stays";
    searcher->button = target->AddComponent<ui::Button>();
    scroll->Init();
    EXPECT_FLOAT_EQ(content->GetPosition().y, 380);
    EXPECT_FLOAT_EQ(content->GetPosition().x, 5);
}

// The catcher finishes its step on a click on the button its searcher found, and hears no
// click once its step has ended.
TEST_F(StepActionTest, TheClickCatcherFinishesItsStepOnTheFoundButtonOnly) {
    auto* found = Make("Found")->AddComponent<ui::Button>();
    auto* other = Make("Other")->AddComponent<ui::Button>();
    auto* searcher = Make("Searcher")->AddComponent<GivenSearcher>();
    searcher->button = found;
    auto* catcher = Make("Catcher")->AddComponent<Condition::ButtonClickCatcher>();
    // Both sources are set and name different buttons: the one the searcher finds wins, and clicks
    // on this one are ignored.
    catcher->m_ButtonListening = other;
    catcher->m_Searcher = searcher;
    // The catcher hands this on when it completes, so the subscriber reads step 3 from it.
    catcher->m_InfoAboutNextState = Tutorial::CompleteStateInfo::GoTo(3);
    std::vector<int> steps;
    auto heard = catcher->OnCompleteState().Subscribe([&](const Tutorial::CompleteStateInfo& info) { steps.push_back(info.CertainStep()); });
    catcher->Init();
    other->onClick.Invoke();
    EXPECT_TRUE(steps.empty());
    found->onClick.Invoke();
    EXPECT_EQ(steps, std::vector<int>{3});
    catcher->End();
    found->onClick.Invoke();
    EXPECT_EQ(steps.size(), 1u);
}

}  // namespace
