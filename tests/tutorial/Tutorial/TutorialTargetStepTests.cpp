/*
 * Tests TutorialTargetStep inside a running tutorial, with a fake arrow pool and a fake help panel
 * in place of the screen. Each test swaps the scene's hand-finished plug-in for a target step,
 * gives it functions that find the target and tell whether the work is done, and starts the scene.
 * It then changes what those functions return, runs frames, and reads from the pool which arrows
 * are out and what they point at.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FakeHelpPanel.h"
#include "TutorialTestScene.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "tutorial/Tutorial/IActiveTutorPanel.h"
#include "tutorial/Tutorial/TutorialTargetStep.h"

namespace tutorial_target_step_tests_file {

using namespace tutorial_tests;

class FakeArrow final : public Tutorial::ITutorialArrowClick {
public:
    explicit FakeArrow(engine::GameObject* object) : object(object) {}
    void Init(engine::GameObject* parent, const Tutorial::TutorialArrowSettings*) override { target = parent; }
    void SetActive() override {}
    void SetInactive() override {}
    engine::GameObject* Object() override { return object; }
    engine::GameObject* object;
    engine::GameObject* target = nullptr;
};

// Keeps two lists: arrows owns every arrow made during the test, and out holds those taken and not
// yet returned. PopArrow makes a new arrow on each call, so the size of the first list counts how
// often one was asked for.
class FakePool final : public Tutorial::ITutorialArrowClickPool {
public:
    void Init() override {}
    Tutorial::ITutorialArrowClick* PopArrow() override {
        arrows.push_back(std::make_unique<FakeArrow>(engine::GameObject::Create("Arrow")));
        out.push_back(arrows.back().get());
        return arrows.back().get();
    }
    // The arrow leaves only the list of those in use and stays owned by the pool, so pointers to
    // it remain valid.
    void ReturnInPool(Tutorial::ITutorialArrowClick* arrow) override { std::erase(out, arrow); }
    std::vector<std::unique_ptr<FakeArrow>> arrows;
    std::vector<Tutorial::ITutorialArrowClick*> out;
};

class TutorialTargetStepTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_PoolEntry = Hollin::Beans::Provide<Tutorial::ITutorialArrowClickPool>(&m_Pool);
        m_PanelEntry = Hollin::Beans::Provide<Core::Tutorial::TutorialPanel::IActiveTutorPanel>(&m_Panel);
    }
    FakePool m_Pool;
    FakeHelpPanel m_Panel;
    // The two entries are declared after the pool and the panel. Members are destroyed in reverse
    // order, so the registrations go before the objects they point at.
    engine::Subscription m_PoolEntry;
    engine::Subscription m_PanelEntry;
};

TEST_F(TutorialTargetStepTest, TheArrowFollowsTheTargetAndTheStepEndsWhenTheTapHasDoneItsWork) {
    TutorialScene scene({{"FirstShaft", Linear(2), {}}});
    engine::GameObject* first = engine::GameObject::Create("BuyButton");
    engine::GameObject* second = engine::GameObject::Create("OtherButton");
    engine::GameObject* target = nullptr;
    bool done = false;
    engine::GameObject* stepObject = scene.Step("FirstShaft", 0).GetGameObject();
    // The scene still lists the destroyed plug-in, so Step must not be called for this step again;
    // its object is taken beforehand.
    engine::Object::DestroyImmediate(&scene.Step("FirstShaft", 0));
    auto* step = stepObject->AddComponent<Tutorial::TutorialTargetStep>();
    // Both functions capture locals by reference, so the test steers the step by assigning to
    // target and done.
    step->m_FindTarget = [&] { return target; };
    step->m_IsDone = [&] { return done; };
    step->m_HintKey = "Tutorial_BuyShaft";
    scene.Start(nullptr);

    // The hint does not wait for a target: it is shown while there is still nothing to point at.
    EXPECT_EQ(m_Panel.shown, TextLocalizer::Localize("Tutorial_BuyShaft"));
    EXPECT_FALSE(m_Panel.shown.empty());
    EXPECT_TRUE(m_Pool.out.empty()) << "no target yet, no arrow";
    target = first;
    Frames(1);
    ASSERT_EQ(m_Pool.out.size(), 1u);
    EXPECT_EQ(m_Pool.arrows.back()->target, first);
    EXPECT_EQ(step->Target(), first);
    Frames(3);
    EXPECT_EQ(m_Pool.arrows.size(), 1u) << "the same target keeps its arrow";
    target = second;
    Frames(1);
    // One arrow out after the change means that the arrow of the old target was returned.
    ASSERT_EQ(m_Pool.out.size(), 1u);
    EXPECT_EQ(m_Pool.arrows.back()->target, second);
    second->SetActive(false);
    Frames(1);
    EXPECT_TRUE(m_Pool.out.empty()) << "a hidden target has no arrow";
    EXPECT_EQ(step->Target(), nullptr);

    // Brings the arrow back first, so that the empty list after the step is done shows the arrow
    // being returned at the end.
    second->SetActive(true);
    Frames(1);
    done = true;
    Frames(1);
    EXPECT_TRUE(m_Pool.out.empty());
    EXPECT_EQ(scene.Running("FirstShaft"), 1);
    EXPECT_EQ(m_Panel.shown, "");
    EXPECT_FALSE(step->IsRunning());
}

TEST_F(TutorialTargetStepTest, AStepAlreadyDoneWhenItStartsFinishesAtOnceAndAnArrowGoneWithItsTargetIsNotHandedBack) {
    TutorialScene scene({{"FirstShaft", Linear(3), {}}});
    engine::GameObject* target = engine::GameObject::Create("Target");
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* stepObject = scene.Step("FirstShaft", i).GetGameObject();
        engine::Object::DestroyImmediate(&scene.Step("FirstShaft", i));
        auto* step = stepObject->AddComponent<Tutorial::TutorialTargetStep>();
        // The step keeps asking for its target after the object is destroyed, so the function
        // holds an engine reference and not a plain pointer.
        step->m_FindTarget = [ref = engine::Ref<engine::GameObject>(target)] { return ref.Get(); };
        // Step 0 is done from the start and step 1 is not, so Start passes through the first and
        // stays on the second.
        step->m_IsDone = [i] { return i == 0; };
    }
    scene.Start(nullptr);
    EXPECT_EQ(scene.Running("FirstShaft"), 1);
    ASSERT_EQ(m_Pool.out.size(), 1u);
    // The arrow is destroyed with its target's tree; the step lets go of it.
    engine::Object::DestroyImmediate(m_Pool.arrows.back()->object);
    engine::Object::DestroyImmediate(target);
    // The list is emptied by hand, so an entry found after the next frames could only be an arrow
    // taken for the target that is gone.
    m_Pool.out.clear();
    Frames(2);
    EXPECT_TRUE(m_Pool.out.empty());
}

}  // namespace
