/*
 * Drives the FSM through whole walks and through its edge cases, using states built from a list of
 * guarded transitions and an entry action that returns a task. Setting a state runs its action,
 * and when that task finishes the machine checks the state's transitions by itself. CheckCondition
 * asks for the same check from outside, such as when a timer ends. Tests step engine time with
 * Frames, so delayed actions finish at known moments, and read the result from the current key,
 * the recorded entries and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/StateMachine/FSM.h"
#include "core/StateMachine/PointState.h"
#include "core/StateMachine/Transition.h"
#include "core/Timer/TweenTimer.h"
#include "platform/engine/Time.h"
#include "platform/tasks/TaskScheduler.h"


namespace Pass {
// Empty types that serve as names: StateKey::Of turns each into a distinct key, and no object of
// them is made.
struct WaitState {};
struct AvailableState {};
struct InProgressState {};
struct CompleteState {};
}  // namespace Pass

namespace f_s_m_tests_file {

using namespace StateMachine::Mechanic;

using Transitions = PointState::TransitionList;

// Also accepts a null predicate, which one test uses to get a transition that cannot be judged.
std::shared_ptr<ITransition> To(StateKey key, std::function<bool()> predicate) {
    return std::make_shared<Transition>(std::move(key), std::move(predicate));
}

// A task with nothing to wait for. It lets an ordinary lambda serve as an entry action without
// being a coroutine itself.
tasks::Task<> Done() { co_return; }

// A pass that waits for its start, opens, runs until enough points are in, completes and
// waits for the next season. Each timed state starts a timer whose end asks the machine
// to move on.
class BattlePass {
public:
    std::vector<std::string> entered;
    int points = 0;
    bool joined = false;
    TweenTimer timer;
    std::unique_ptr<FSM> machine;

    BattlePass() {
        const auto wait = StateKey::Of<Pass::WaitState>(), available = StateKey::Of<Pass::AvailableState>();
        const auto progress = StateKey::Of<Pass::InProgressState>(), complete = StateKey::Of<Pass::CompleteState>();
        std::map<StateKey, std::shared_ptr<IPointState>> states;
        // The guards and actions capture this, so the pass must stay at the same address for as
        // long as its machine is in use.
        states[wait] = std::make_shared<PointState>(Transitions{To(available, [this] { return TimerDone(); })}, [this] {
            Note("wait");
            // The timer has to be started inside the action, because the machine checks the guards
            // as soon as the action ends. With 2 s left TimerDone is false and the pass stays
            // here; without a fresh timer it would move straight on.
            timer.SetTimer(0, 2, nullptr, [this] { machine->CheckCondition(); });
            return Done();
        });
        // Opening takes a moment (loading the pass's content).
        states[available] = std::make_shared<PointState>(Transitions{To(progress, [this] { return joined; })}, [this]() -> tasks::Task<> {
            Note("available");
            co_await tasks::Delay(0.5);
            Note("available ready");
        });
        states[progress] = std::make_shared<PointState>(Transitions{To(complete, [this] { return points >= 10; })}, [this] {
            Note("in progress");
            return Done();
        });
        // The guard is open without condition, so this state is passed through as soon as its
        // action has finished.
        states[complete] = std::make_shared<PointState>(Transitions{To(wait, [] { return true; })}, [this] {
            Note("complete");
            return Done();
        });
        machine = std::make_unique<FSM>(std::move(states));
    }

    bool TimerDone() const { return timer.TimeLeft() <= 0; }
    // Stamps the entry with the time in hundredths of a second, and the added 0.5 rounds to the
    // nearest whole number: 2.5 s becomes "@250".
    void Note(const std::string& what) {
        entered.push_back(what + "@" + std::to_string(static_cast<int>(engine::Time::GetTime() * 100 + 0.5)));
    }
};

class FSMTest : public testing_support::EngineTest {};

TEST_F(FSMTest, BattlePassWalksItsStatesThroughGuardedTransitions) {
    BattlePass pass;
    pass.machine->SetState(StateKey::Of<Pass::WaitState>());
    EXPECT_EQ(pass.machine->CurrentState(), StateKey::Of<Pass::WaitState>());
    Frames(8, 0.25);  // the wait timer ends at 2 s
    EXPECT_EQ(pass.machine->CurrentState(), StateKey::Of<Pass::AvailableState>());
    // Brings the time to 3 s. The opening action ended at 2.5 s and its own check found the pass
    // not joined, so a later check is needed once that changes.
    Frames(4, 0.25);
    pass.machine->CheckCondition();  // not joined yet: stays
    EXPECT_EQ(pass.machine->CurrentState(), StateKey::Of<Pass::AvailableState>());
    pass.joined = true;
    pass.machine->CheckCondition();
    EXPECT_EQ(pass.machine->CurrentState(), StateKey::Of<Pass::InProgressState>());
    // Exactly the threshold, which the guard accepts because it compares with >=.
    pass.points = 10;
    // In progress -> complete -> wait, all in this one call.
    pass.machine->CheckCondition();
    EXPECT_EQ(pass.machine->CurrentState(), StateKey::Of<Pass::WaitState>());
    // The last wait carries the same stamp as complete, which shows the walk took no time. It
    // stops there because entering wait started the timer again.
    EXPECT_EQ(pass.entered, (std::vector<std::string>{"wait@0", "available@200", "available ready@250", "in progress@300", "complete@300",
                                                      "wait@300"}));
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(FSMTest, UnknownKeyIsLoggedAtEntryAndAtTheCheckThatFollows) {
    FSM machine({});
    struct Missing {};
    const StateKey key = StateKey::Of<Missing>();
    machine.SetState(key);
    // Two messages from one call: running the entry action fails to find the state, and so does
    // the check after it. The assert also protects the two index reads below.
    ASSERT_EQ(m_Log.Errors().size(), 2u);
    EXPECT_EQ(m_Log.Errors()[0], "StateMachine >> does not contain state " + key.Name() + ", at FSM.ExecuteStateAction");
    EXPECT_EQ(m_Log.Errors()[1], "StateMachine >> does not contain state " + key.Name() + ", at FSM.CheckCondition");
    // The unknown key still becomes the current state, so a failed lookup does not leave the
    // machine where it was.
    EXPECT_EQ(machine.CurrentState(), key);

    m_Log.Clear();
    machine.SetState(StateKey());
    EXPECT_EQ(m_Log.Errors()[0], "StateMachine >> does not contain state , at FSM.ExecuteStateAction");
}

TEST_F(FSMTest, TransitionsAreAskedInOrderAndOnlyTheFirstOpenOneIsTaken) {
    std::vector<std::string> entered;
    int askedThird = 0;
    // The contents do not matter; each element lends its address so that the four keys differ.
    const char tags[4] = {};
    StateKey a = StateKey::Named(&tags[0], "A"), b = StateKey::Named(&tags[1], "B"), c = StateKey::Named(&tags[2], "C");
    StateKey d = StateKey::Named(&tags[3], "D");
    auto enter = [&](std::string name) { return [&entered, name] { entered.push_back(name); return Done(); }; };
    std::map<StateKey, std::shared_ptr<IPointState>> states;
    // B is closed and C is open, so C is taken. D is open too and would raise the counter if it
    // were asked, which shows the search ends at the first open transition.
    states[a] = std::make_shared<PointState>(
        Transitions{To(b, [] { return false; }), To(c, [] { return true; }), To(d, [&] { return ++askedThird, true; })}, enter("A"));
    states[b] = std::make_shared<PointState>(Transitions{}, enter("B"));
    states[c] = std::make_shared<PointState>(Transitions{}, enter("C"));
    // No list is different from an empty one: an empty list is a quiet end state, while nullopt
    // gets logged when the state is checked.
    states[d] = std::make_shared<PointState>(std::nullopt, enter("D"));
    FSM machine(std::move(states));
    machine.SetState(a);
    EXPECT_EQ(entered, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(askedThird, 0);
    EXPECT_EQ(machine.CurrentState(), c);
    machine.CheckCondition();  // an empty list: nothing, and no message
    EXPECT_TRUE(m_Log.Errors().empty());

    machine.SetState(d);  // no list at all
    EXPECT_EQ(m_Log.Count("StateMachine >> empty transactions D, at FSM.CheckCondition"), 1);
}

TEST_F(FSMTest, TransitionWithoutPredicateIsLoggedEachTimeAndNeverTaken) {
    const char tags[2] = {};
    StateKey a = StateKey::Named(&tags[0], "A"), b = StateKey::Named(&tags[1], "B");
    std::map<StateKey, std::shared_ptr<IPointState>> states;
    states[a] = std::make_shared<PointState>(Transitions{To(b, nullptr)}, [] { return Done(); });
    states[b] = std::make_shared<PointState>(Transitions{}, [] { return Done(); });
    FSM machine(std::move(states));
    machine.SetState(a);
    machine.CheckCondition();
    // One message comes from the check that follows entry and one from the explicit call.
    EXPECT_EQ(m_Log.Count("StateMachine >> predicate is null. return false"), 2);
    EXPECT_EQ(machine.CurrentState(), a);
}

TEST_F(FSMTest, AFailingActionEndsItsEntryAndIsReported) {
    const char tags[2] = {};
    StateKey a = StateKey::Named(&tags[0], "A"), b = StateKey::Named(&tags[1], "B");
    bool enteredB = false;
    std::map<StateKey, std::shared_ptr<IPointState>> states;
    // The guard to B is open, so the exception alone keeps the machine in A: the check that
    // follows a finished action is not reached.
    states[a] = std::make_shared<PointState>(Transitions{To(b, [] { return true; })}, []() -> tasks::Task<> {
        co_await tasks::Delay(0.25);
        throw std::runtime_error("reward table missing");
    });
    states[b] = std::make_shared<PointState>(Transitions{}, [&] {
        enteredB = true;
        return Done();
    });
    FSM machine(std::move(states));
    machine.SetState(a);
    // Runs 0.5 s, past the 0.25 s delay, so the throw has happened and its failure has been
    // reported.
    Frames(2, 0.25);
    EXPECT_FALSE(enteredB);
    EXPECT_EQ(machine.CurrentState(), a);
    EXPECT_EQ(m_Log.Count("Task >> unobserved failure: reward table missing"), 1);
}

TEST_F(FSMTest, CheckWhileTheActionWaitsJudgesTheCurrentStateAndTheActionChecksAgain) {
    const char tags[2] = {};
    StateKey a = StateKey::Named(&tags[0], "A"), b = StateKey::Named(&tags[1], "B");
    bool open = false;
    int entriesB = 0;
    std::map<StateKey, std::shared_ptr<IPointState>> states;
    states[a] = std::make_shared<PointState>(Transitions{To(b, [&] { return open; })}, []() -> tasks::Task<> { co_await tasks::Delay(1.0); });
    states[b] = std::make_shared<PointState>(Transitions{To(a, [] { return false; })}, [&] {
        ++entriesB;
        return Done();
    });
    FSM machine(std::move(states));
    machine.SetState(a);
    machine.CheckCondition();
    EXPECT_EQ(machine.CurrentState(), a);
    open = true;
    // Moves on although A's action still has most of its 1 s delay ahead: an outside check does
    // not wait for the action to finish.
    machine.CheckCondition();
    EXPECT_EQ(machine.CurrentState(), b);
    EXPECT_EQ(entriesB, 1);
    // The late check must look at the current state B and not at A, whose guard is still open and
    // would enter B a second time.
    Frames(4, 0.25);  // A's action ends now and checks B's transitions: closed
    EXPECT_EQ(entriesB, 1);
    EXPECT_EQ(machine.CurrentState(), b);
}

TEST_F(FSMTest, AMachineThatGoesAwayWhileAnActionWaitsIsNotCalledBack) {
    const char tags[2] = {};
    StateKey a = StateKey::Named(&tags[0], "A"), b = StateKey::Named(&tags[1], "B");
    int entriesB = 0;
    auto states = std::map<StateKey, std::shared_ptr<IPointState>>{};
    states[a] = std::make_shared<PointState>(Transitions{To(b, [] { return true; })}, []() -> tasks::Task<> { co_await tasks::Delay(0.5); });
    states[b] = std::make_shared<PointState>(Transitions{}, [&] {
        ++entriesB;
        return Done();
    });
    auto machine = std::make_unique<FSM>(std::move(states));
    machine->SetState(a);
    // Destroys the machine while the action is in its 0.5 s delay. The frames below run for 1 s,
    // so the action does get its chance to resume.
    machine.reset();
    Frames(4, 0.25);
    // The guard to B is open, so a check after the delay would have raised this to 1.
    EXPECT_EQ(entriesB, 0);
}

}  // namespace
