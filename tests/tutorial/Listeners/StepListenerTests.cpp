/*
 * Runs the listeners that end a tutorial step against a FakeGame, whose shafts, lines, managers
 * and money the tests set by hand. One table covers most listeners: an entry prepares the game and
 * adds the listener, then the loop subscribes, calls Init, plays the player's move and calls End,
 * checking the completion count along the way. Separate tests cover workers replaced by a card
 * change, which needs real controllers for the swap events, a timer that needs game time to pass,
 * and the parameters of an analytics marker.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "FakeGame.h"
#include "tutorial/Listeners/AutoNextListener.h"
#include "tutorial/Listeners/CheckHardMoneyListener.h"
#include "tutorial/Listeners/CheckSoftMoneyListener.h"
#include "tutorial/Listeners/CheckTimerListener.h"
#include "tutorial/Listeners/CompleteWorkListener.h"
#include "tutorial/Listeners/OpenCloseWindowListener.h"
#include "tutorial/Listeners/SetMineLineManagerListener.h"
#include "tutorial/Listeners/ShaftCountListener.h"
#include "tutorial/Listeners/StartWorkListener.h"
#include "tutorial/Listeners/UpgradeLineListener.h"
#include "production/Lift/LiftController.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "tutorial/Analytic/TutorialAnalytic.h"
#include "ui/Windows/Window.h"

namespace step_listener_tests_file {

using namespace tutorial_tests;
using namespace Common::Tutorial;

// The hooks do nothing, so the cases drive the window through its open flag and its OnEndShow
// event.
class PlainWindow final : public Window {
protected:
    void AtInit() override {}
    void AtShow() override {}
    void AtClose() override {}
};

class StepListenerTest : public testing_support::EngineTest {
protected:
    // The base set-up runs before the game and the step object are made; TearDown undoes this in
    // reverse, so the listeners on the step object are gone before the game is.
    void SetUp() override {
        EngineTest::SetUp();
        game = std::make_unique<FakeGame>();
        object = engine::GameObject::Create("Step");
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(object);
        game.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<FakeGame> game;
    engine::GameObject* object = nullptr;
};

struct Case {
    std::string name;
    // Makes the listener on the step's object and sets the game up before the step starts.
    std::function<TutorialListener*(engine::GameObject*, FakeGame&, engine::GameObject* window)> make;
    // True means that Init alone completes the step, and exactly once.
    bool firesAtInit;
    // What the player does while the step waits, and whether the listener then fires.
    std::function<void(FakeGame&, engine::GameObject* window)> then;
    // Read only when firesAtInit is false; rows that fire at once put false here without it being
    // checked.
    bool firesThen;
};

template <typename T>
T* Make(engine::GameObject* object) {
    return object->AddComponent<T>();
}

// Each listener, on a game where its fact holds or not when the step starts: it fires in
// Init, or waits and fires (or not) on what the player does next. Once its step has ended it
// hears nothing more.
TEST_F(StepListenerTest, ListenersFireWhenTheirFactHoldsAndNotBefore) {
    // For rows without a player's move. The loop still calls it after End, where an empty
    // std::function would throw.
    const auto nothing = [](FakeGame&, engine::GameObject*) {};
    const std::vector<Case> cases{
        {"shafts reached: a shaft bought", [](auto* o, FakeGame&, auto*) { return Make<ShaftCountListener>(o); }, false,
         [](FakeGame& g, auto*) { g.shafts.Add(); }, true},
        {"shafts reached at the start", [](auto* o, FakeGame& g, auto*) { g.shafts.Add(); return Make<ShaftCountListener>(o); }, true, nothing, false},
        {"fewer shafts than 2 while there is one",
         [](auto* o, FakeGame& g, auto*) {
             g.shafts.Add();
             auto* l = Make<ShaftCountListener>(o);
             // With the flag off the comparison turns round: 1 shaft is fewer than 2, so Init
             // completes.
             l->m_CompleteOnSuccess = false;
             l->m_MinesCount = 2;
             return l;
         },
         true, nothing, false},
        {"fewer shafts than 2 once a second is bought",
         [](auto* o, FakeGame& g, auto*) {
             g.shafts.Add();
             // Two shafts are there before the step starts, and 2 is not fewer than 2; the third
             // only moves the count further away, so nothing fires.
             g.shafts.Add();
             auto* l = Make<ShaftCountListener>(o);
             l->m_CompleteOnSuccess = false;
             l->m_MinesCount = 2;
             return l;
         },
         false, [](FakeGame& g, auto*) { g.shafts.Add(); }, false},
        {"level 5 reached by an upgrade",
         [](auto* o, FakeGame& g, auto*) {
             // Level 3 is below the target of 5, so Init waits; the upgrade then goes straight to
             // 5 and fires. In the next row it ends at 4, and an upgrade of the right line is not
             // enough by itself.
             g.lines.lift.levels[0] = 3;
             auto* l = Make<UpgradeLineListener>(o);
             l->m_TargetLineKey = LineKey::Lift();
             l->m_TargetLevel = 5;
             return l;
         },
         false, [](FakeGame& g, auto*) { g.lines.lift.Upgrade(0, 5); }, true},
        {"level 5 not yet reached by an upgrade to 4",
         [](auto* o, FakeGame& g, auto*) {
             g.lines.lift.levels[0] = 3;
             auto* l = Make<UpgradeLineListener>(o);
             l->m_TargetLineKey = LineKey::Lift();
             l->m_TargetLevel = 5;
             return l;
         },
         false, [](FakeGame& g, auto*) { g.lines.lift.Upgrade(0, 4); }, false},
        {"level 5 held at the start",
         [](auto* o, FakeGame& g, auto*) {
             g.lines.mines.levels[2] = 5;
             auto* l = Make<UpgradeLineListener>(o);
             l->m_TargetLineKey = LineKey::Mine(2);
             l->m_TargetLevel = 5;
             return l;
         },
         true, nothing, false},
        {"any upgrade of a line that does not exist",
         [](auto* o, FakeGame&, auto*) {
             auto* l = Make<UpgradeLineListener>(o);
             l->m_TargetLineKey = LineKey::Mine(7);
             l->m_IsNotTargetLevel = true;
             return l;
         },
         false, [](FakeGame& g, auto*) { g.lines.mines.Upgrade(0, 2); }, false},
        {"any next upgrade of the group",
         [](auto* o, FakeGame&, auto*) {
             auto* l = Make<UpgradeLineListener>(o);
             l->m_TargetLineKey = LineKey::Mine(0);
             l->m_TargetLevel = 9;
             l->m_IsNotTargetLevel = true;
             l->m_CheckOnStart = false;
             return l;
         },
         false, [](FakeGame& g, auto*) { g.lines.mines.Upgrade(1, 2); }, true},
        {"a manager hired for the first shaft",
         [](auto* o, FakeGame&, auto*) { return Make<SetMineLineManagerListener>(o); }, false,
         [](FakeGame& g, auto*) { g.managers.Place(LineKey::Mine(0)); }, true},
        {"a manager hired for another shaft", [](auto* o, FakeGame&, auto*) { return Make<SetMineLineManagerListener>(o); }, false,
         [](FakeGame& g, auto*) { g.managers.Place(LineKey::Mine(1)); }, false},
        {"the first shaft staffed at the start",
         [](auto* o, FakeGame& g, auto*) {
             // Written straight into the list before the listener exists, so Init must find the
             // manager by looking, not by hearing of a placement.
             g.managers.lines.push_back(LineKey::Mine(0));
             return Make<SetMineLineManagerListener>(o);
         },
         true, nothing, false},
        {"coins reach the sum exactly",
         [](auto* o, FakeGame& g, auto*) {
             // The bound is inclusive: 99 + 1 = 100 meets m_MinSoftCount and fires, while 50 + 49
             // = 99 in the next row does not.
             g.soft.coins = 99;
             auto* l = Make<CheckSoftMoneyListener>(o);
             l->m_MinSoftCount = 100;
             return l;
         },
         false, [](FakeGame& g, auto*) { g.soft.AddValueAtIsland(BigIntegerWrapper(1), Island::Island1); }, true},
        {"coins still below the sum",
         [](auto* o, FakeGame& g, auto*) {
             g.soft.coins = 50;
             auto* l = Make<CheckSoftMoneyListener>(o);
             l->m_MinSoftCount = 100;
             return l;
         },
         false, [](FakeGame& g, auto*) { g.soft.AddValueAtIsland(BigIntegerWrapper(49), Island::Island1); }, false},
        {"coins below the sum at the start, asked for less",
         [](auto* o, FakeGame& g, auto*) {
             g.soft.coins = 50;
             auto* l = Make<CheckSoftMoneyListener>(o);
             l->m_MinSoftCount = 100;
             // Turns the check round: 50 is below 100, so the step completes at once.
             l->m_Larger = false;
             return l;
         },
         true, nothing, false},
        {"gems equal to the sum are not more",
         [](auto* o, FakeGame& g, auto*) {
             // Unlike the coins, gems must exceed the sum: 100 against 100 waits, and one more,
             // 101, fires.
             g.hard.gems = 100;
             auto* l = Make<CheckHardMoneyListener>(o);
             l->m_MinHardCount = 100;
             return l;
         },
         false, [](FakeGame& g, auto*) { g.hard.Add(1); }, true},
        {"the window opens",
         [](auto* o, FakeGame&, engine::GameObject* w) {
             auto* l = Make<OpenCloseWindowListener>(o);
             l->m_TargetWindow = w->GetComponent<Window>();
             return l;
         },
         false, [](FakeGame&, engine::GameObject* w) { w->GetComponent<Window>()->OnEndShow.Invoke(w->GetComponent<Window>()); }, true},
        {"an open window without the check at the start waits for its next show",
         [](auto* o, FakeGame&, engine::GameObject* w) {
             // Being open already is not enough while m_CheckOnStart keeps its default; only the
             // next OnEndShow completes the step.
             w->GetComponent<Window>()->SetIsOpen(true);
             auto* l = Make<OpenCloseWindowListener>(o);
             l->m_TargetWindow = w->GetComponent<Window>();
             return l;
         },
         false, [](FakeGame&, engine::GameObject* w) { w->GetComponent<Window>()->OnEndShow.Invoke(w->GetComponent<Window>()); }, true},
        {"an open window with the check at the start",
         [](auto* o, FakeGame&, engine::GameObject* w) {
             w->GetComponent<Window>()->SetIsOpen(true);
             auto* l = Make<OpenCloseWindowListener>(o);
             l->m_TargetWindow = w->GetComponent<Window>();
             l->m_CheckOnStart = true;
             return l;
         },
         true, nothing, false},
        {"the lift sets off",
         [](auto* o, FakeGame& g, engine::GameObject* w) {
             // The worker must be on the line before Init, because no swap event follows in this
             // row to make the listener look again.
             g.lines.lift.workers[0] = w->AddComponent<FakeWorker>();
             auto* l = Make<StartWorkListener>(o);
             l->m_TargetLineKey = LineKey::Lift();
             return l;
         },
         false, [](FakeGame& g, auto*) { g.lines.lift.workers[0]->StartNewCycle(); }, true},
        {"the shaft's miner finishes a cycle",
         [](auto* o, FakeGame& g, engine::GameObject* w) {
             g.lines.mines.workers[0] = w->AddComponent<FakeWorker>();
             auto* l = Make<CompleteWorkListener>(o);
             l->m_TargetLineKey = LineKey::Mine(0);
             return l;
         },
         false, [](FakeGame& g, auto*) { static_cast<FakeWorker*>(g.lines.mines.workers[0])->completed.Invoke(*g.lines.mines.workers[0]); }, true},
        {"a line without a worker", [](auto* o, FakeGame&, auto*) {
             auto* l = Make<CompleteWorkListener>(o);
             // No worker was put in slot 3, so Init has nothing to listen to; it must get through
             // that and leave the step waiting.
             l->m_TargetLineKey = LineKey::Mine(3);
             return l;
         }, false, nothing, false},
        {"on to the next step at once", [](auto* o, FakeGame&, auto*) { return Make<AutoNextListener>(o); }, true, nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A game per row keeps the coins, levels and shafts of one row out of the next. The new
        // game is built before the old one is destroyed, so two exist for a moment.
        game = std::make_unique<FakeGame>();
        engine::GameObject* step = engine::GameObject::Create("Step");
        engine::GameObject* window = engine::GameObject::Create("Window");
        window->AddComponent<PlainWindow>();
        TutorialListener* listener = c.make(step, *game, window);
        int fired = 0;
        // Subscribed before Init, or the rows that fire inside Init would count 0.
        auto heard = listener->OnCompleteState().Subscribe([&](const Tutorial::CompleteStateInfo&) { ++fired; });
        listener->Init();
        EXPECT_EQ(fired, c.firesAtInit ? 1 : 0);
        if (!c.firesAtInit) {
            c.then(*game, window);
            EXPECT_EQ(fired, c.firesThen ? 1 : 0);
        }
        // The step is over: what the player does next finishes nothing.
        const int before = fired;
        // The same move is made again after End, so a listener still subscribed would raise the
        // count. Rows with no move only show that End itself completes nothing.
        listener->End();
        c.then(*game, window);
        EXPECT_EQ(fired, before);
        engine::Object::DestroyImmediate(step);
        engine::Object::DestroyImmediate(window);
    }
}

// A card change puts new workers on a line: the step then waits for the new worker, whichever
// of the shafts, the lift or the warehouse changed its cards.
TEST_F(StepListenerTest, AStartedCycleIsHeardFromTheWorkerACardChangePutOnTheLine) {
    engine::GameObject* controllers = engine::GameObject::Create("Controllers");
    auto* mines = controllers->AddComponent<MinesController>();
    auto* lift = controllers->AddComponent<LiftController>();
    auto* trade = controllers->AddComponent<TradeController>();
    std::vector<engine::Subscription> provided;
    provided.push_back(Hollin::Beans::Provide<MinesController>(mines));
    provided.push_back(Hollin::Beans::Provide<LiftController>(lift));
    provided.push_back(Hollin::Beans::Provide<TradeController>(trade));
    struct SwapCase {
        const char* name;
        LineKey line;
        // A function, not a reference, because the game is replaced for each case and its lines
        // with it; the swap event can be a reference, as the controllers outlive the loop.
        FakeLines& (*lines)(FakeGame&);
        engine::Event<>& swaps;
    };
    const SwapCase cases[] = {
        {"a shaft", LineKey::Mine(0), [](FakeGame& g) -> FakeLines& { return g.lines.mines; }, mines->OnSwapsCard},
        {"the lift", LineKey::Lift(), [](FakeGame& g) -> FakeLines& { return g.lines.lift; }, lift->OnSwapsCard},
        {"the warehouse", LineKey::Trade(), [](FakeGame& g) -> FakeLines& { return g.lines.trade; }, trade->OnSwapsCard},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        game = std::make_unique<FakeGame>();
        engine::GameObject* step = engine::GameObject::Create("Step");
        FakeLines& lines = c.lines(*game);
        auto* before = step->AddComponent<FakeWorker>();
        auto* after = step->AddComponent<FakeWorker>();
        lines.workers[c.line.id] = before;
        auto* listener = step->AddComponent<StartWorkListener>();
        listener->m_TargetLineKey = c.line;
        int fired = 0;
        auto heard = listener->OnCompleteState().Subscribe([&](const Tutorial::CompleteStateInfo&) { ++fired; });
        listener->Init();
        // The new worker is in place before the event is raised: the event carries no argument, so
        // the listener can only find the worker by looking at the line again.
        lines.workers[c.line.id] = after;
        c.swaps.Invoke();
        before->StartNewCycle();
        EXPECT_EQ(fired, 0) << "the worker taken off the line";
        after->StartNewCycle();
        EXPECT_EQ(fired, 1);
        listener->End();
        // After End a swap must not make the listener follow the line again; if it did, the next
        // cycle would take the count to 2.
        c.swaps.Invoke();
        after->StartNewCycle();
        EXPECT_EQ(fired, 1) << "the step is over";
        engine::Object::DestroyImmediate(step);
    }
    // The controllers are withdrawn before they are destroyed, so no registration is left pointing
    // at a destroyed component.
    provided.clear();
    engine::Object::DestroyImmediate(controllers);
}

TEST_F(StepListenerTest, ATimerFiresAfterItsSecondsUnlessItsStepEndsFirst) {
    auto* timer = object->AddComponent<CheckTimerListener>();
    timer->m_SecondsToTimer = 2;
    int fired = 0;
    auto heard = timer->OnCompleteState().Subscribe([&](const Tutorial::CompleteStateInfo&) { ++fired; });
    timer->Init();
    // The waits straddle the 2 seconds: 1.9 is short of them and 1.9 + 0.2 = 2.1 is past them. The
    // 5 seconds after that show that the timer does not repeat.
    Seconds(1.9);
    EXPECT_EQ(fired, 0);
    Seconds(0.2);
    EXPECT_EQ(fired, 1);
    Seconds(5);
    EXPECT_EQ(fired, 1) << "once";

    // A second run on the same listener: End comes after 1 of the 2 seconds, so the 5 that follow
    // leave the count at 1.
    timer->Init();
    Seconds(1);
    timer->End();
    Seconds(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(StepListenerTest, TheStepsAnalyticsMarkerNamesTheChoiceOnlyWhenThereIsOne) {
    auto* marker = object->AddComponent<Analytic::TutorialAnalytic>();
    marker->m_StateId = "BuyShaft";
    // m_Parameter is not set yet, so the Choice key is absent, not present with an empty value;
    // comparing whole JSON objects catches an extra key.
    EXPECT_EQ(marker->GetAnalyticParameters(), (nlohmann::json{{"State", "BuyShaft"}}));
    marker->m_Parameter = "Lift";
    EXPECT_EQ(marker->GetAnalyticParameters(), (nlohmann::json{{"State", "BuyShaft"}, {"Choice", "Lift"}}));
}

}  // namespace
