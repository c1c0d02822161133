/*
 * Tests how a sequence places tweens, callbacks and intervals on one timeline and plays them as
 * frames advance. The fixture holds two floats that the tweens drive and a list of events stamped
 * with the engine's time. Most tests build a sequence, run a few frames and compare the values and
 * the order of events. Several use one long frame that crosses many points of the timeline, where
 * the order must still follow the timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace sequence_tests_file {

using namespace tween;

class SequenceTest : public testing_support::EngineTest {
protected:
    float x = 0, y = 0;
    std::vector<std::string> m_Events;

    std::shared_ptr<Tweener<float>> MoveX(float to, float duration, const std::string& name) {
        return Tween::To<float>([this] { return x; }, [this](float v) { x = v; }, to, duration)
            ->SetEase(Ease::Linear)
            ->OnComplete([this, name] { Note(name); });
    }
    std::shared_ptr<Tweener<float>> MoveY(float to, float duration, const std::string& name) {
        return Tween::To<float>([this] { return y; }, [this](float v) { y = v; }, to, duration)
            ->SetEase(Ease::Linear)
            ->OnComplete([this, name] { Note(name); });
    }
    // The stamp is in hundredths, rounded to the nearest: 3.125 s gives 312.5 + 0.5, so "@313". It
    // names the frame in which the event fired, not its place on the timeline.
    void Note(const std::string& name) { m_Events.push_back(name + "@" + std::to_string(static_cast<int>(engine::Time::GetTime() * 100 + 0.5))); }
    std::function<void()> NoteFn(std::string name) {
        return [this, name] { Note(name); };
    }

    // x: 0 -> 1 (1 s), y: 0 -> 2 joined (2 s), a callback, then x: 1 -> 0 (1 s).
    std::shared_ptr<Sequence> Build() {
        auto s = Sequence::Create();
        // The joined move starts together with "a", at 0, and ends at 2 s. What is appended next
        // starts after the longer of the two, so the callback is at 2 s and "c" ends at 3 s.
        s->Append(MoveX(1, 1, "a"))->Join(MoveY(2, 2, "b"))->AppendCallback(NoteFn("cb"))->Append(MoveX(0, 1, "c"));
        s->OnComplete(NoteFn("seq"));
        return s;
    }
};

TEST_F(SequenceTest, JoinAndCallbackFireInOrderAtTheirTimes) {
    // The returned pointer is dropped, yet the sequence plays on without the caller holding it.
    Build();
    Frames(4, 0.125);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Frames(20, 0.125);
    // Times in hundredths of a second: the frame in which each one fired.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"a@100", "b@200", "cb@200", "c@300", "seq@300"}));
    // Compared exactly, because a finished tween must land on its end value and not merely near
    // it.
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 2.0f);
}

TEST_F(SequenceTest, OneLongFrameCompletesTheSequenceAndHandsTheRestOn) {
    auto s = Sequence::Create();
    s->Append(MoveX(1, 1, "m1"))->Append(MoveX(2, 1, "m2"))->Append(MoveX(3, 1, "m3"));
    float next = 0;
    double nextElapsed = -1;
    std::shared_ptr<Tweener<float>> follow;
    s->OnComplete([&] {
        Note("seq");
        // The locals are captured by reference, which holds because all frames run inside this
        // test.
        follow = Tween::To<float>([&] { return next; }, [&](float v) { next = v; }, 10.0f, 10.0f)->SetEase(Ease::Linear);
    });
    Frames(1, 10.0);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"m1@1000", "m2@1000", "m3@1000", "seq@1000"}));
    EXPECT_EQ(x, 3.0f);
    ASSERT_TRUE(follow);
    nextElapsed = follow->Elapsed();
    // The sequence used 3 of the 10 s. The tween made in its completion callback receives the
    // other 7 within the same frame.
    EXPECT_DOUBLE_EQ(nextElapsed, 7.0);
    EXPECT_FLOAT_EQ(next, 7.0f);
}

TEST_F(SequenceTest, LongFrameKeepsTheOrderOfEventsAcrossOverlaps) {
    auto s = Sequence::Create();
    // On the timeline "half" is at 0.5 s, "short" ends at 2 s and "long" at 3 s. One frame passes
    // them all, and they fire in that order, not in the order of adding.
    s->Append(MoveX(1, 3, "long"))->Insert(1, MoveY(1, 1, "short"))->InsertCallback(0.5f, NoteFn("half"));
    Frames(1, 5.0);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"half@500", "short@500", "long@500"}));
}

TEST_F(SequenceTest, LaterMoveOfTheSamePropertyStartsWhereTheEarlierEnded) {
    auto s = Sequence::Create();
    s->Append(MoveX(4, 1, "a"))->Append(Tween::To<float>([this] { return x; }, [this](float v) { x = v; }, 2.0f, 1.0f)->SetRelative()->SetEase(Ease::Linear));
    // The relative move adds 2 to the value at its own start, which is 4, not the 0 at the time it
    // was built. Half-way through it x is 4 + 1 = 5.
    Frames(1, 1.5);
    EXPECT_FLOAT_EQ(x, 5.0f);
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(x, 6.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    auto s = Sequence::Create();
    s->Append(MoveX(1, 1, "a"))->AppendCallback(NoteFn("cb"))->SetLoops(2, LoopType::Restart);
    Frames(3, 0.5);
    EXPECT_FLOAT_EQ(x, 0.5f);  // second loop, half-way
    Frames(1, 0.5);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"a@100", "cb@100", "a@200", "cb@200"}));
}

TEST_F(SequenceTest, YoyoSequencePlaysItsChildrenBackwards) {
    int stepCompletes = 0;
    auto s = Sequence::Create();
    // A loop lasts 2 s. At 2.5 s the timeline has run back to 1.5 s, where the first move is
    // complete and the second half done.
    s->Append(MoveX(1, 1, "a"))->Append(MoveY(1, 1, "b"))->SetLoops(2, LoopType::Yoyo)->OnStepComplete([&] { ++stepCompletes; });
    Frames(5, 0.5);  // 2.5 s: half-way back through b
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Frames(3, 0.5);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // Counted once per loop, for the way out and the way back.
    EXPECT_EQ(stepCompletes, 2);
}

TEST_F(SequenceTest, NestedSequenceAndIntervals) {
    auto inner = Sequence::Create();
    inner->Append(MoveY(1, 1, "inner-move"))->AppendInterval(1);
    auto outer = Sequence::Create();
    outer->AppendInterval(0.5f)->Append(inner)->Append(MoveX(1, 1, "after"));
    // 0.5 s of waiting, 2 s for the inner sequence with its trailing interval, and 1 s for the
    // last move.
    EXPECT_DOUBLE_EQ(outer->Duration(), 3.5);
    Frames(1, 1.0);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Frames(1, 2.0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Frames(1, 1.0);
    // The inner move ended at 1.5 s on the timeline but is noted at 3 s, the end of the frame that
    // crossed it.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"inner-move@300", "after@400"}));
    EXPECT_EQ(x, 1.0f);
}

TEST_F(SequenceTest, ChildrenLeaveTheManagerAndCannotBeAddedTwice) {
    auto move = MoveX(1, 1, "a");
    auto s = Sequence::Create();
    s->Append(move);
    auto other = Sequence::Create();
    // The second sequence refuses the move, which stays a child of the first.
    other->Append(move);
    EXPECT_TRUE(m_Log.Contains("Sequence >> the tween is already in a sequence"));
    Frames(1, 0.5);
    move->Kill();  // a child goes with its sequence only
    EXPECT_TRUE(m_Log.Contains("Tween >> a tween inside a sequence is killed with its sequence"));
    // The half-second frame has started the sequence, so its timeline is closed to additions.
    s->Append(MoveY(1, 1, "late"));
    EXPECT_TRUE(m_Log.Contains("Sequence >> can't add to a sequence that has started"));
    EXPECT_TRUE(move->IsInSequence());
    EXPECT_TRUE(move->IsActive());
}

TEST_F(SequenceTest, KillingASequenceWithItsTargetStopsTheChildren) {
    auto* go = engine::GameObject::Create("panel");
    auto s = Sequence::Create();
    s->Append(MoveX(1, 1, "a"))->Append(MoveX(0, 1, "b"))->SetTarget(go);
    Frames(1, 0.5);
    engine::Object::Destroy(go);
    // A frame without duration lets the destruction take effect before the value is read, without
    // moving time.
    Frames(1, 0.0);
    float frozen = x;
    // Two seconds would finish both moves if they were still running.
    Frames(4, 0.5);
    EXPECT_FLOAT_EQ(x, frozen);
    EXPECT_TRUE(m_Events.empty());
    EXPECT_FALSE(s->IsActive());
}

// A callback may play its own sequence on (here to its end) while a long frame is still
// passing that sequence's stops; the frame's pass then goes on over the stops it had.
TEST_F(SequenceTest, ACallbackThatPlaysItsOwnSequenceOnLeavesTheFramesPassWhole) {
    auto s = Sequence::Create();
    bool jumped = false;
    s->Append(MoveX(1, 1, "a"))->InsertCallback(0.25f, [&] {
        Note("jump");
        // Completing the sequence from here passes this same stop again, so "jump" is noted twice.
        // The flag prevents a second call to Complete, which would otherwise recurse.
        if (!jumped) {
            jumped = true;
            s->Complete();
        }
    });
    s->Append(MoveX(2, 1, "b"))->Insert(0.5f, MoveY(1, 0.25f, "y"))->AppendCallback(NoteFn("end"));
    s->OnComplete(NoteFn("seq"));
    // Stops short of the callback at 0.25 s, so the long frame that follows crosses all the stops.
    Frames(1, 0.125);
    Frames(1, 3.0);
    // After the repeated "jump" each stop fires once: the interrupted pass does not repeat what
    // Complete has already played.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"jump@313", "jump@313", "y@313", "a@313", "b@313", "end@313", "seq@313"}));
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FALSE(s->IsActive());
}

}  // namespace
