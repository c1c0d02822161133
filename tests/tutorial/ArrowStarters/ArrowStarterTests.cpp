/*
 * Drives the arrow starters through Init and End with a fake arrow pool, a fake game and two test
 * windows. Init finds the target, takes an arrow from the pool and follows the windows; while it
 * runs, the window in front decides whether the arrow shows; End gives the arrow back. The tests
 * read the outcome from the pool, where `arrows` keeps each arrow ever taken and `out` only those
 * not yet returned. After a window opens or closes, Settle has to run before the lasting state is
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeArrowPool.h"
#include "FakeGame.h"
#include "Windows/WindowTestScene.h"
#include "core/CustomEventTrigger.h"
#include "platform/ui/Button.h"
#include "production/LineUpgradeButton.h"
#include "tutorial/ArrowStarters/ArrowStarter.h"
#include "tutorial/Searcher/Searcher.h"

namespace arrow_starter_tests_file {

using namespace tutorial_tests;
using namespace windows_test;
using namespace Common::Tutorial::ArrowStarters;
using FakePool = tutorial_tests::FakeArrowPool;

// Returns whatever button the test has put in; null plays the part of a search that finds nothing.
class GivenSearcher final : public Common::Tutorial::Searcher::Searcher {
public:
    ui::Button* GetButton() override { return button; }
    ui::Button* button = nullptr;
};

class ArrowStarterTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        a = MakeWindow<WindowA>("A", Root());
        b = MakeWindow<WindowB>("B", Root());
        StartUp();
        game = std::make_unique<FakeGame>();
        // The pool is provided here, before any test calls Init on a starter, since a starter
        // takes its arrow during Init.
        m_Subscriptions.push_back(Hollin::Beans::Provide<Tutorial::ITutorialArrowClickPool>(&pool));
        step = engine::GameObject::Create("Step");
    }
    void TearDown() override {
        // The fake game was made after the base class had started up, so it is released before the
        // base class tears down.
        game.reset();
        WindowsTest::TearDown();
    }
    template <typename T>
    T* Button(const std::string& name) {
        // Despite the name, T can be any component: the tests also make trigger zones and plain
        // rectangles with it. Each one sits on a new object below `step`.
        return engine::GameObject::Create(name, step)->AddComponent<T>();
    }
    FakePool pool;
    std::unique_ptr<FakeGame> game;
    engine::GameObject* step = nullptr;
    WindowA* a = nullptr;
    WindowB* b = nullptr;
};

TEST_F(ArrowStarterTest, TheLineStartersPointAtTheirLinesTargetAndGiveTheArrowBackAtTheEnd) {
    auto* upgrade = Button<LineUpgradeButton>("Upgrade");
    auto* inner = engine::GameObject::Create("Inner", upgrade->GetGameObject())->AddComponent<ui::Button>();
    // The inner button lives on an object of its own, so the test can tell whether the arrow
    // points at it or at the LineUpgradeButton around it.
    upgrade->m_UpdateButton = engine::Ref<ui::Button>(inner);
    auto* zone = Button<Utility::UIElements::CustomEventTrigger>("Zone");
    game->lines.lift.upgradeButtons[0] = upgrade;
    // Index 2 belongs to LineKey::Mine(2), which both the tap zone case and the start work case
    // ask for.
    game->lines.mines.triggers[2] = zone;

    struct Case {
        std::string name;
        // The starter is made by a function so that its component is added only when its case
        // runs, after the earlier cases have ended.
        std::function<ArrowStarter*()> make;
        engine::GameObject* target;
    };
    const std::vector<Case> cases{
        {"upgrade button", [&] {
             auto* s = step->AddComponent<UpgradeButtonArrowStarter>();
             s->m_TargetLine = LineKey::Lift();
             return s;
         }, inner->GetGameObject()},
        {"tap zone", [&] {
             auto* s = step->AddComponent<ProductionTriggerZoneArrowStarter>();
             s->m_TargetLine = LineKey::Mine(2);
             return s;
         }, zone->GetGameObject()},
        {"start work", [&] {
             auto* s = step->AddComponent<StartWorkArrowStarter>();
             s->m_TargetLine = LineKey::Mine(2);
             return s;
         }, zone->GetGameObject()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowStarter* starter = c.make();
        starter->Init();
        // A fatal check, because the next lines dereference the pool's last arrow.
        ASSERT_NE(starter->Arrow(), nullptr);
        EXPECT_EQ(pool.Last()->target, c.target);
        EXPECT_TRUE(pool.Last()->shown);
        starter->End();
        EXPECT_EQ(starter->Arrow(), nullptr);
        EXPECT_TRUE(pool.out.empty());
        starter->End();  // the second end finds no arrow
        EXPECT_TRUE(pool.out.empty());
    }
}

TEST_F(ArrowStarterTest, ALineWithoutItsTargetLogsAndShowsNoArrowAndFollowsNoWindows) {
    struct Case {
        std::string name;
        std::function<ArrowStarter*()> make;
        std::string log;
    };
    // Each case names a line for which the game has no matching object: no upgrade button for the
    // trade line, no trigger for mine 5 and none for the lift.
    const std::vector<Case> cases{
        {"no upgrade button", [&] {
             auto* s = step->AddComponent<UpgradeButtonArrowStarter>();
             s->m_TargetLine = LineKey::Trade();
             return s;
         }, "UpgradeButtonArrowStarter >>> upgrade button from IProductionController at line"},
        {"no tap zone", [&] {
             auto* s = step->AddComponent<ProductionTriggerZoneArrowStarter>();
             s->m_TargetLine = LineKey::Mine(5);
             return s;
         }, "ProductionTriggerZoneArrowStarter >>> IProductionController doesn't contains production trigger for id5"},
        {"no event trigger", [&] {
             auto* s = step->AddComponent<StartWorkArrowStarter>();
             s->m_TargetLine = LineKey::Lift();
             return s;
         }, "StartWorkArrowStarter >>> IProductionController doesn't contain event trigger for line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the log makes sure the message found below comes from this case.
        m_Log.Clear();
        ArrowStarter* starter = c.make();
        starter->Init();
        EXPECT_EQ(starter->Arrow(), nullptr);
        // `arrows` never shrinks, so an empty list means that no arrow was even taken and handed
        // back.
        EXPECT_TRUE(pool.arrows.empty());
        EXPECT_EQ(starter->WindowsListener(), nullptr);
        EXPECT_TRUE(m_Log.Contains(c.log));
        // End must also cope with a starter whose Init found no target.
        starter->End();
    }
}

TEST_F(ArrowStarterTest, TheArrowHidesUnderAWindowOffItsWhiteListAndShowsAgainWhenTheLastCloses) {
    auto* target = Button<ui::Button>("Target");
    auto* starter = step->AddComponent<UIButtonArrowStarter>();
    starter->m_TargetButton = engine::Ref<ui::Button>(target);
    // Only window A is listed, so A in front leaves the arrow visible and B in front hides it.
    starter->m_WhiteListWindows = {engine::Ref<Window>(a)};
    starter->Init();
    FakeArrow* arrow = pool.Last();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->shown);

    a->Show();
    Settle();
    EXPECT_TRUE(arrow->shown) << "the listed window leaves the arrow";
    b->Show();
    Settle();
    EXPECT_FALSE(arrow->shown) << "an unlisted window in front hides it";
    b->Close();
    Settle();
    EXPECT_TRUE(arrow->shown) << "the listed window is back in front";
    a->Close();
    Settle();
    EXPECT_TRUE(arrow->shown);

    starter->End();
    // Opening a window after End checks that the finished starter does not take an arrow out
    // again.
    a->Show();
    Settle();
    EXPECT_TRUE(pool.out.empty());
}

TEST_F(ArrowStarterTest, AnEmptyWhiteListHidesTheArrowUnderAnyWindow) {
    // Here the white list stays empty, so window A, which was harmless in the test above, now
    // hides the arrow.
    auto* starter = step->AddComponent<UIArrowStarter>();
    starter->m_Target = engine::Ref<ui::RectTransform>(Button<ui::RectTransform>("Place"));
    starter->Init();
    FakeArrow* arrow = pool.Last();
    ASSERT_NE(arrow, nullptr);
    a->Show();
    Settle();
    EXPECT_FALSE(arrow->shown);
    a->Close();
    Settle();
    EXPECT_TRUE(arrow->shown);
    starter->End();
}

TEST_F(ArrowStarterTest, AButtonThatCarriesAnArrowAlreadyGetsNoSecondOne) {
    auto* target = Button<ui::Button>("Target");
    // The first arrow goes to a child of the target, so the check for an existing arrow has to
    // look through the objects below the target and not only at the target itself.
    auto* child = engine::GameObject::Create("Label", target->GetGameObject())->AddComponent<ui::Button>();
    auto* first = step->AddComponent<UIButtonArrowStarter>();
    first->m_TargetButton = engine::Ref<ui::Button>(child);
    first->Init();
    ASSERT_EQ(pool.arrows.size(), 1u);

    auto* second = step->AddComponent<UIButtonArrowStarter>();
    second->m_TargetButton = engine::Ref<ui::Button>(target);
    second->Init();
    EXPECT_EQ(pool.arrows.size(), 1u) << "the arrow below the target counts";
    EXPECT_EQ(second->Arrow(), nullptr);
    EXPECT_EQ(second->WindowsListener(), nullptr);
    second->End();
    // One arrow is still out, the first starter's. The second starter may give back only an arrow
    // it took itself.
    EXPECT_EQ(pool.out.size(), 1u) << "its end leaves the other starter's arrow";
    first->End();
    EXPECT_TRUE(pool.out.empty());
}

TEST_F(ArrowStarterTest, TheSearchersButtonReplacesTheSetOneAndNoneShowsNothing) {
    auto* set = Button<ui::Button>("Set");
    auto* found = Button<ui::Button>("Found");
    auto* searcher = step->AddComponent<GivenSearcher>();
    searcher->button = found;
    auto* starter = step->AddComponent<UIButtonArrowStarter>();
    starter->m_TargetButton = engine::Ref<ui::Button>(set);
    // Both a set button and a searcher are present, and the arrow's target shows that the searcher
    // wins.
    starter->m_Searcher = searcher;
    starter->Init();
    ASSERT_NE(pool.Last(), nullptr);
    EXPECT_EQ(pool.Last()->target, found->GetGameObject());
    starter->End();

    // The set button is still assigned, so getting no arrow shows that an empty search does not
    // fall back to it. This also runs Init a second time on a starter that has ended.
    searcher->button = nullptr;
    starter->Init();
    EXPECT_EQ(starter->Arrow(), nullptr);
    // The single arrow is the one from the first run, which the pool keeps after its return.
    EXPECT_EQ(pool.arrows.size(), 1u);
    ASSERT_NE(starter->WindowsListener(), nullptr) << "the listener runs without an arrow";
    starter->End();
}

TEST_F(ArrowStarterTest, TheCloseHookTakesTheArrowAwayAsItsWindowStartsToClose) {
    // The window is already open when the starter begins. It is on the white list, so it does not
    // hide the arrow, and it is also the window whose closing takes the arrow away.
    a->Show();
    Settle();
    auto* target = Button<ui::Button>("Target");
    auto* starter = step->AddComponent<UIButtonArrowStarter>();
    starter->m_TargetButton = engine::Ref<ui::Button>(target);
    starter->m_WhiteListWindows = {engine::Ref<Window>(a)};
    starter->m_HideArrowToStartCloseWindows = engine::Ref<Window>(a);
    starter->Init();
    ASSERT_NE(starter->Arrow(), nullptr);
    a->Close();
    // There is deliberately no Settle before this check: with one, an arrow removed only at the
    // end of the close would pass as well.
    EXPECT_EQ(starter->Arrow(), nullptr) << "gone at the start of the close, before the animation";
    EXPECT_TRUE(pool.out.empty());
    Settle();
    // The arrow has already gone back, so End has nothing left to return.
    starter->End();
    EXPECT_TRUE(pool.out.empty());
}

}  // namespace arrow_starter_tests_file
