/*
 * Steps simulated time with Frames(count, seconds) and checks the angle that rotating components
 * leave in localRotation. Expected angles follow from the elapsed seconds, except for
 * CircleRotation, which is called directly and needs no frames. Angles add up past 360 instead of
 * wrapping, so whole turns stay visible in the result.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/Tweens/CircleRotation.h"
#include "core/Tweens/RotateObject.h"
#include "core/Tweens/RotateUIWheel.h"
#include "platform/tween/TweenManager.h"

namespace rotation_tests_file {

using engine::GameObject;

class RotationTest : public testing_support::EngineTest {};

TEST_F(RotationTest, RotateObjectCyclesWhileEnabledAndStartsAfreshWhenReEnabled) {
    GameObject* go = GameObject::Create("gear");
    // Kept inactive until the end value and duration are set, so the cycle started by activation
    // uses them.
    go->SetActive(false);
    auto* rotate = go->AddComponent<RotateObject>();
    rotate->endValueRotate = {0, 0, 90};
    rotate->timeRotate = 1;
    go->SetActive(true);
    EXPECT_EQ(rotate->RotateAmount(), 1);
    // 2.5 s at 90 degrees per 1 s cycle gives 225, with the third cycle under way.
    Frames(10, 0.25);
    EXPECT_FLOAT_EQ(go->localRotation, 225);
    EXPECT_EQ(rotate->RotateAmount(), 3);

    rotate->SetEnabled(false);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(go->localRotation, 225);
    rotate->SetEnabled(true);
    EXPECT_EQ(rotate->RotateAmount(), 1);
    // The fresh cycle goes on from the stopped angle: 225 + 45 = 270.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(go->localRotation, 270);
}

TEST_F(RotationTest, CircleTurnsTwoDegreesPerCallWhileTheCabinMoves) {
    GameObject* go = GameObject::Create("wheel");
    auto* wheel = go->AddComponent<CircleRotation>();
    wheel->RotateCircle(LiftState::GoUp);
    wheel->RotateCircle(LiftState::GoUp);
    EXPECT_FLOAT_EQ(go->localRotation, -4);
    wheel->RotateCircle(LiftState::GoDown);
    EXPECT_FLOAT_EQ(go->localRotation, -2);
    for (auto state : {LiftState::Idle, LiftState::LoadIn, LiftState::LoadOut}) wheel->RotateCircle(state);
    EXPECT_FLOAT_EQ(go->localRotation, -2);
}

TEST_F(RotationTest, WheelSpinsThenRestsTwoToFourSpinLengths) {
    GameObject* go = GameObject::Create("fortune");
    GameObject* disc = GameObject::Create("disc", go);
    auto* spinner = go->AddComponent<RotateUIWheel>();
    spinner->wheel = disc;
    spinner->timeRotate = 1;
    spinner->amountSpin = 2;
    Frames(1, 0.0);  // Start: the first spin
    Frames(2, 0.25);
    EXPECT_NEAR(disc->localRotation, -360, 1e-3);  // half-way through two turns (in-out cubic)
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(disc->localRotation, -720);
    Frames(3, 0.25);  // up to 1.75 s: resting
    EXPECT_FLOAT_EQ(disc->localRotation, -720);
    bool spunAgain = false;
    // The spin ends at 1 s and rests 2 to 4 s, so the next begins between 3 and 5 s; 13 steps from
    // 1.75 s reach 5 s.
    for (int i = 0; i < 13; ++i) {  // by 5 s the next spin has begun
        Frames(1, 0.25);
        spunAgain |= disc->localRotation != -720.0f;
    }
    EXPECT_TRUE(spunAgain);

    engine::Object::Destroy(go);
    Frames(1, 0.0);
    // Ten seconds outlast the longest rest, so a restart that survived its wheel would show here.
    Frames(40, 0.25);
    EXPECT_EQ(tween::TweenManager::Get().ActiveCount(), 0u);
    EXPECT_TRUE(m_Log.Errors().empty());
}

}  // namespace
