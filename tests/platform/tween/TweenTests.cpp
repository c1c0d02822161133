/*
 * Steps tweens with a controlled clock and checks what they write, when their callbacks run and
 * when they end. A tween is built as a chain of options on Tween::To or Tween::Path; Frames(count,
 * seconds) then moves time on, and the checks read the written value, the recorded callbacks and
 * the handle. Pure easing functions and TweenPath are also tested directly, with no tween around
 * them. Steps such as 0.25 and 0.125 are exact in binary, so laps and delays end exactly on a
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace tween_tests_file {

using namespace tween;
using engine::Vector3;

// The tests share one float through this fixture; a test that needs several tweens at once uses
// its own locals instead.
class TweenTest : public testing_support::EngineTest {
protected:
    // A float the tweens write to, and a getter/setter pair over it.
    float m_Value = 0;
    // Both lambdas hold the fixture by pointer, so a tween built from them must not be stepped
    // once the test object is gone.
    std::function<float()> Get() {
        return [this] { return m_Value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) { m_Value = v; };
    }
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The walk goes by number, so it relies on the enumerators being contiguous. An ease placed
    // after InOutBounce is not covered until the upper bound moves.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << i;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << i;
        // Progress outside 0..1 is clamped to the ends, also for the curves that overshoot in
        // between.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << i;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << i;
        // Every curve is continuous near its ends.
        EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f) << i;
        // The tolerance leaves room for steep ends: 1 - sqrt(1 - t*t) at a millionth below 1 is
        // still about 0.0014 short of 1.
        EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << i;
    }
}

// The inputs are picked so that the results can be worked out by hand. InOutQuad at 0.25 is 2 *
// 0.0625 = 0.125, InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and InBounce at 0.5 is 1 minus
// OutBounce at 0.5, 1 - 0.765625 = 0.234375.
TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},      {Ease::InQuart, 0.5f, 0.0625f},      {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.7853982f)}, {Ease::OutSine, 0.5f, std::sin(0.7853982f)},
        {Ease::InOutSine, 0.5f, 0.5f},       {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InCirc, 0.6f, 0.2f},          {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    // Back and elastic leave the 0..1 band on the way.
    float lowest = 0, highest = 1;
    // Adding 0.01 in floats drifts, so the last sample may miss 1. That does no harm, as the
    // extremes lie inside the range.
    for (float t = 0; t <= 1; t += 0.01f) {
        lowest = std::min({lowest, Evaluate(Ease::InElastic, t), Evaluate(Ease::InBack, t)});
        highest = std::max({highest, Evaluate(Ease::OutElastic, t), Evaluate(Ease::OutBack, t)});
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
}

TEST(EaseTest, CurveThroughKeys) {
    // The keys are given out of order on purpose: by time they run 0 to 0, 0.5 to 1, 1 to 0. So
    // 0.25 lies halfway up the first stretch, and 2.0, past the last key, keeps that key's value.
    EaseCurve curve({{1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}});
    EXPECT_FLOAT_EQ(curve(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve(2.0f), 0.0f);
}

TEST_F(TweenTest, ValueTweenEndsExactlyOnTimeAndStartsFromTheGetter) {
    m_Value = 2;
    bool completed = false;
    auto t = Tween::To<float>(Get(), Set(), 4.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { completed = true; });
    m_Value = 3;  // read when the tween starts, not when it is made
    // Half of the second passes. From the late start value 3 to 4 that makes 3.5; a start read at
    // creation would give 2 + 1 = 3.
    Frames(30, 1.0 / 60);
    EXPECT_NEAR(m_Value, 3.5f, 1e-4f);
    EXPECT_FALSE(completed);
    Frames(30, 1.0 / 60);
    // Exact equality is meant: the final write has to be the end value itself, not an
    // interpolation that rounds close to it.
    EXPECT_EQ(m_Value, 4.0f);
    EXPECT_TRUE(completed);
    // The handle outlives the tween's run, so it can still be asked for its state after the kill.
    EXPECT_FALSE(t->IsActive());  // auto-killed
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // With no SetEase call, half time gives 1 - 0.5 * 0.5 = 0.75, where a linear ease would give
    // 0.5.
    Tween::To<float>(Get(), Set(), 1.0f, 1.0f);
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(m_Value, 0.75f);
}

TEST_F(TweenTest, ZeroLengthTweenEndsOnTheNextUpdate) {
    int completes = 0;
    Tween::To<float>(Get(), Set(), 5.0f, 0.0f)->OnComplete([&] { ++completes; });
    EXPECT_EQ(m_Value, 0.0f);
    // A frame of zero seconds still runs an update. Creation alone writes nothing, even for a
    // tween of no length, so code that needs the end value must wait for that update.
    Frames(1, 0.0);
    EXPECT_EQ(m_Value, 5.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        double at;
        float expected;
    } cases[] = {
        {LoopType::Yoyo, 0.25, 0.25f},        {LoopType::Yoyo, 1.25, 0.75f},    {LoopType::Yoyo, 2.5, 0.5f},
        {LoopType::Yoyo, 3.0, 1.0f},          {LoopType::Restart, 1.25, 0.25f}, {LoopType::Restart, 3.0, 1.0f},
        {LoopType::Incremental, 1.25, 1.25f}, {LoopType::Incremental, 3.0, 3.0f},
    };
    for (auto& c : cases) {
        // Most cases stop before their three loops are done. Without the reset the unfinished
        // tween would go on writing m_Value during the next case.
        engine::Engine::Get().Reset(m_Clock);
        m_Value = 0;
        int steps = 0;
        Tween::To<float>(Get(), Set(), 1.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(3, c.type)->OnStepComplete([&] { ++steps; });
        // The time is turned into whole frames: 1.25 / 0.125 = 10. Rounding instead of truncating
        // keeps a quotient just below a whole number from losing a frame.
        Frames(static_cast<int>(std::lround(c.at / 0.125)), 0.125);
        // At 1.25 the second lap is a quarter through: Yoyo runs back to 1 - 0.25 = 0.75, Restart
        // is at 0.25 again, and Incremental builds on the first lap to 1.25. At 3.0 the tween
        // rests at the end of its third lap.
        EXPECT_NEAR(m_Value, c.expected, 1e-5f) << static_cast<int>(c.type) << " at " << c.at;
        // One step is counted for each finished lap, the last one included: 2.5 gives 2 and 3.0
        // gives 3. The small addition protects the floor from a value a hair under a whole number.
        EXPECT_EQ(steps, static_cast<int>(std::floor(c.at + 1e-9))) << static_cast<int>(c.type) << " at " << c.at;
    }
}

TEST_F(TweenTest, YoyoLoopGoesBackAndForthAndEndsBackAtTheStartOnAnEvenCount) {
    std::vector<float> seen;
    bool completed = false;
    auto t = Tween::To<float>(Get(), Set(), 10.0f, 1.0f)
                 ->SetEase(Ease::Linear)
                 ->SetLoops(4, LoopType::Yoyo)
                 ->OnStepComplete([&] { seen.push_back(m_Value); })
                 ->OnComplete([&] { completed = true; });
    // Sixteen frames of 0.25 s make 4 s, just the four laps of 1 s.
    Frames(16, 0.25);
    // The callback reads m_Value, so this also shows that a lap's end value is written before its
    // step callback runs.
    EXPECT_EQ(seen, (std::vector<float>{10, 0, 10, 0}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(m_Value, 0.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndIgnoreComplete) {
    // A loop count of -1 means no end.
    auto t = Tween::To<float>(Get(), Set(), 1.0f, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Restart);
    // 41 frames make 10.25 s: twenty laps of 0.5 s and a half lap more, which keeps the loop count
    // check away from a lap boundary.
    Frames(41, 0.25);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_EQ(t->CompletedLoops(), 20);
    // With no last lap there is no end value to jump to, so the call leaves the tween playing.
    // Kill is what stops it.
    t->Complete();
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_TRUE(std::isinf(t->Duration()));
    t->Kill();
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutTouchingIt) {
    auto* go = engine::GameObject::Create("coin");
    // The Ref turns false once its object is gone, which lets the setter tell a late write from a
    // proper one. The raw pointer go could not be tested that way.
    engine::Ref<engine::GameObject> ref(go);
    int writesAfterDeath = 0, completes = 0, kills = 0;
    auto t = Tween::To<float>(
                 [] { return 0.0f; },
                 [&, ref](float v) {
                     if (!ref) ++writesAfterDeath;
                     else ref->localPosition.x = v;
                 },
                 10.0f, 1.0f)
                 ->SetTarget(go)
                 ->OnComplete([&] { ++completes; })
                 ->OnKill([&] { ++kills; });
    Frames(30);
    // Shows that the tween was really writing beforehand; otherwise the zero count of late writes
    // would prove nothing.
    EXPECT_GT(go->localPosition.x, 0.0f);
    engine::Object::Destroy(go);
    Frames(60);
    EXPECT_EQ(writesAfterDeath, 0);
    // Losing the target is a kill, not a completion: OnKill runs once and OnComplete stays silent,
    // so code that must run in either case belongs in OnKill.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->IsActive());
}

// A restart in the moment between the target's end and the tween's next step (which kills it)
// writes nothing either: setters may hold their target by plain pointer.
TEST_F(TweenTest, ARestartAfterItsTargetIsGoneWritesNothing) {
    auto* go = engine::GameObject::Create("coin");
    engine::Ref<engine::GameObject> ref(go);
    int writes = 0, writesAfterDeath = 0;
    auto t = Tween::To<float>(
                 [] { return 0.0f; },
                 [&, ref](float) {
                     ++writes;
                     if (!ref) ++writesAfterDeath;
                 },
                 10.0f, 1.0f)
                 ->SetTarget(go);
    Frames(10);
    EXPECT_GT(writes, 0);
    // The object ends at once, with no frame in between, so the tween has not yet had a step in
    // which to notice.
    engine::Object::DestroyImmediate(go);
    // Restart normally writes the start value straight away, without waiting for a frame, so it
    // needs its own check for a dead target.
    t->Restart();
    Frames(2);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, KillByTargetAndIdWithOrWithoutCompleting) {
    // Only the address matters here: an int serves as a target, since a target given by plain
    // pointer is just a key to find tweens by.
    int owner = 0;
    float a = 0, b = 0, c = 0;
    int completes = 0;
    Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)->SetTarget(&owner)->OnComplete([&] { ++completes; });
    Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)->SetTarget(&owner);
    Tween::To<float>([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f)->SetId("fade");
    Frames(6);
    EXPECT_TRUE(Tween::IsTweening(&owner));
    // The result counts the tweens killed. Passing true first takes both to their end value, and
    // completes becomes 1 because just one of the two has an OnComplete.
    EXPECT_EQ(Tween::Kill(&owner, true), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completes, 1);
    float cBefore = c;
    // Killed by id and without completing, the value stays where the last frame left it.
    EXPECT_EQ(Tween::Kill("fade"), 1);
    Frames(6);
    EXPECT_EQ(c, cBefore);
    EXPECT_EQ(Tween::TotalPlaying(), 0);
    EXPECT_FALSE(Tween::IsTweening(&owner));
}

TEST_F(TweenTest, ScaledUnscaledDelayAndTimeScale) {
    // Scaled time now runs at half speed for the rest of the test.
    engine::Time::SetTimeScale(0.5);
    float scaled = 0, unscaled = 0, fast = 0;
    double calledAt = -1;
    Tween::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetIgnoreTimeScale();
    Tween::To<float>([&] { return fast; }, [&](float v) { fast = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear)->SetTimeScale(4)->SetDelay(0.25f);
    // No option is set here, yet the call goes by unscaled time: three frames of 0.25 s reach
    // 0.75, while scaled time has only reached 0.375.
    Tween::DelayedCall(0.75f, [&] { calledAt = engine::Time::UnscaledTime(); });
    // Half a real second is 0.25 s of scaled time. The first tween is therefore at 0.25, the one
    // ignoring the scale at 0.5, and the fast one has 0.25 * 4 = 1 s of its own, less the delay.
    // The tween's own scale thus shortens its delay too.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_FLOAT_EQ(fast, 0.75f);  // 1 s of its own time, 0.25 s of it the delay
    EXPECT_EQ(calledAt, -1);
    Frames(1, 0.25);
    EXPECT_DOUBLE_EQ(calledAt, 0.75);
}

TEST_F(TweenTest, PauseAndPlay) {
    auto t = Tween::To<float>(Get(), Set(), 1.0f, 1.0f)->SetEase(Ease::Linear);
    Frames(1, 0.25);
    t->Pause();
    // A whole second passes while paused, as long as the tween itself, and none of it is made up
    // for after Play: 0.25 before plus 0.25 after gives 0.5.
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(m_Value, 0.25f);
    EXPECT_FALSE(t->IsPlaying());
    t->Play();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(m_Value, 0.5f);
}

TEST_F(TweenTest, StartUpdateCompleteAndKillCallbacksInOrder) {
    std::vector<std::string> calls;
    Tween::To<float>(Get(), Set(), 1.0f, 0.5f)
        ->SetDelay(0.25f)
        ->OnStart([&] { calls.push_back("start"); })
        ->OnUpdate([&] { calls.push_back("update"); })
        ->OnStepComplete([&] { calls.push_back("step"); })
        ->OnComplete([&] { calls.push_back("complete"); })
        ->OnKill([&] { calls.push_back("kill"); });
    Frames(1, 0.125);
    EXPECT_TRUE(calls.empty());  // still in its delay
    // The delay ends exactly on the second frame, which already gives start and a first update at
    // position 0. The frames at 0.375, 0.5 and 0.625 add updates, and the one at 0.75 adds the
    // last update, then step, complete and kill.
    Frames(5, 0.125);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, RelativeSnappingAndRotateModes) {
    m_Value = 10;
    // Relative makes the end value an offset from the start: 10 + 5 = 15.
    Tween::To<float>(Get(), Set(), 5.0f, 1.0f)->SetRelative()->SetEase(Ease::Linear);
    Frames(1, 1.0);
    EXPECT_EQ(m_Value, 15.0f);

    float snapped = 0;
    Tween::To<float>([&] { return snapped; }, [&](float v) { snapped = v; }, 10.0f, 1.0f)->SetEase(Ease::Linear)->SetSnapping();
    // A third of the way the plain value would be 3.3; snapping writes whole numbers.
    Frames(1, 0.33);
    EXPECT_EQ(snapped, 3.0f);

    // Fast takes the short way round: 350 to 10 is 20 degrees forward, so it ends at 370, and 10
    // to 350 is 20 back, so it ends at -10. The results are not folded into 0..360. FastBeyond360
    // turns the full 720, and LocalAxisAdd adds its end value to the start, 30 + 360 = 390.
    struct Case {
        RotateMode mode;
        float start, end, expected;
    } cases[] = {
        {RotateMode::Fast, 350, 10, 370},          {RotateMode::Fast, 10, 350, -10},
        {RotateMode::FastBeyond360, 0, 720, 720}, {RotateMode::LocalAxisAdd, 30, 360, 390},
    };
    for (auto& c : cases) {
        float angle = c.start;
        Tween::To<float>([&] { return angle; }, [&](float v) { angle = v; }, c.end, 1.0f)->SetRotateMode(c.mode);
        // One frame finishes the tween within the loop body. It has to, as its lambdas refer to
        // angle, which is gone after this round.
        Frames(1, 1.0);
        EXPECT_FLOAT_EQ(angle, c.expected) << static_cast<int>(c.mode);
    }
}

TEST_F(TweenTest, CustomCurveDrivesProgress) {
    Tween::To<float>(Get(), Set(), 8.0f, 1.0f)->SetEase([](float t) { return t * t * t; });
    // The given function replaces the built-in eases: 0.5 cubed is 0.125, times 8 is 1.
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(m_Value, 1.0f);
}

TEST_F(TweenTest, OnCompleteChainGetsTheLeftoverOfALongFrame) {
    // Each move starts the next from its OnComplete: one long frame walks the whole chain.
    std::vector<double> ends;
    // The function calls itself through the reference to move, so move has to stay alive while the
    // frames run. The count is copied into the callback because the parameter is gone by the time
    // the callback fires.
    std::function<void(int)> move = [&](int left) {
        Tween::To<float>(Get(), Set(), m_Value + 1.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([&, left] {
            ends.push_back(m_Value);
            if (left > 1) move(left - 1);
        });
    };
    move(4);
    // The first move uses 1 s of the 10 and hands 9 on to the next, which hands on 8. Each target
    // is m_Value + 1 taken when the move is made, so it needs the previous end value to be written
    // already.
    Frames(1, 10.0);
    EXPECT_EQ(ends, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(TweenTest, PathTweensMoveAtConstantSpeed) {
    Vector3 p{0, 0, 0};
    auto get = [&] { return p; };
    auto set = [&](Vector3 v) { p = v; };
    // The path begins at the getter's position, so it is two legs of 10. At constant speed 20
    // units in 2 s put the corner at 1 s, and y at 5 after 1.5 s.
    Tween::Path(get, set, {{10, 0, 0}, {10, 10, 0}}, 2.0f)->SetEase(Ease::Linear);
    Frames(1, 1.0);
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    Frames(1, 0.5);
    EXPECT_NEAR(p.y, 5, 1e-4);
    Frames(1, 0.5);
    EXPECT_EQ(p, Vector3(10, 10, 0));

    // A Catmull-Rom path passes through its waypoints.
    p = {0, 0, 0};
    // The curve is symmetric about its middle waypoint, so half its length ends near (5, 5).
    auto curved = Tween::Path(get, set, {{5, 5, 0}, {10, 0, 0}}, 1.0f, PathType::CatmullRom)->SetEase(Ease::Linear);
    Frames(1, 0.5);
    EXPECT_NEAR(p.x, 5, 0.3);
    EXPECT_NEAR(p.y, 5, 0.3);
    Frames(1, 0.5);
    EXPECT_EQ(p, Vector3(10, 0, 0));

    // A cubic Bézier path: end, control near the start, control near the end.
    p = {0, 0, 0};
    // At the middle the four points weigh 1, 3, 3 and 1 eighths: x is (3 * 10 + 10) / 8 = 5 and y
    // is (3 * 10 + 3 * 10) / 8 = 7.5.
    Tween::Path(get, set, {{10, 0, 0}, {0, 10, 0}, {10, 10, 0}}, 1.0f, PathType::CubicBezier)->SetEase(Ease::Linear);
    Frames(1, 0.5);
    EXPECT_NEAR(p.x, 5, 1e-3);
    EXPECT_NEAR(p.y, 7.5, 1e-3);
    Frames(1, 0.5);
    EXPECT_EQ(p, Vector3(10, 0, 0));
}

// One path laid again and again through new points walks each as a path made for it would,
// whether the points before were more, fewer, or of another kind.
TEST_F(TweenTest, APathLaidAgainInItsOwnStorageWalksAsANewOne) {
    struct Case {
        std::vector<Vector3> points;
        PathType type;
        int resolution;
    };
    // The order matters, as each case inherits the storage of the one before: 7 points, then 2, 4,
    // 3, 1 and 4, with the type and resolution changing too. A cubic path here takes a start and
    // three points per segment, so 7 points give two segments and 3 are too few for one.
    const std::vector<Case> cases = {
        {{{0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {3, 3, 0}, {8, 0, 0}, {5, -3, 0}, {7, -3, 0}}, PathType::CubicBezier, 10},
        {{{1, 1, 0}, {2, 5, 0}}, PathType::Linear, 10},
        {{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}, {12, 4, 1}}, PathType::CatmullRom, 6},
        // Too few for a curve: walked straight, with an error, as a new one is.
        {{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, PathType::CubicBezier, 10},
        {{{2, 2, 2}}, PathType::Linear, 10},
        {{{0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {3, 3, 0}}, PathType::CubicBezier, 3},
    };
    // Declared outside the loop so that leftovers from one case could show up in the next.
    TweenPath reused;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Emptied for each case, so that the counts below belong to this case alone.
        m_Log.Clear();
        const TweenPath made(c.points, c.type, c.resolution);
        const std::size_t madeErrors = m_Log.Errors().size();
        reused.Assign(c.points.data(), c.points.size(), c.type, c.resolution);
        // The log holds the errors of both paths by now. If the new path logged one, the reused
        // one must add one as well; if it logged none, the total stays 0.
        EXPECT_EQ(m_Log.Errors().size(), 2 * madeErrors) << i;
        EXPECT_EQ(reused.Type(), made.Type()) << i;
        EXPECT_EQ(reused.Length(), made.Length()) << i;
        EXPECT_EQ(reused.Points(), made.Points()) << i;
        // Exact equality rather than nearness, since both paths should go through the same
        // arithmetic on the same points.
        for (float share : {0.0f, 0.13f, 0.5f, 0.77f, 0.999f, 1.0f}) EXPECT_EQ(reused.At(share), made.At(share)) << i << " at " << share;
    }
}

TEST_F(TweenTest, EngineResetClearsEveryTween) {
    int calls = 0;
    auto t = Tween::To<float>(Get(), Set(), 1.0f, 1.0f)->OnUpdate([&] { ++calls; });
    // The reset comes before the first frame, so not one update has run. The handle held here
    // stays usable and reports the tween as inactive.
    engine::Engine::Get().Reset(m_Clock);
    EXPECT_FALSE(t->IsActive());
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, RestartAfterCompletionWhenNotAutoKilled) {
    // Without auto-kill a finished tween stays active, which is what makes a later Restart
    // possible.
    auto t = Tween::To<float>(Get(), Set(), 1.0f, 1.0f)->SetEase(Ease::Linear)->SetAutoKill(false);
    // Five frames run 0.25 s past the end. Restart drops that surplus: two more frames give 0.5,
    // not 0.75.
    Frames(5, 0.25);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_TRUE(t->IsActive());
    t->Restart();
    // No frame has run since Restart, so the start value was written by the call itself.
    EXPECT_EQ(m_Value, 0.0f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(m_Value, 0.5f);
}

}  // namespace
