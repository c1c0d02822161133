/*
 * Runs the TweenHelper shortcuts on real game objects and on small fake UI components, then
 * compares the values they write with hand-computed ones. A test starts tweens, advances time with
 * Frames and reads the target's fields. Checks taken part-way set a linear ease first, because
 * only then is the value a plain fraction of the path; checks at the end work with whatever ease
 * is the default. Two tests also destroy a target in mid-tween and count the lines this logs.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "core/Tweens/TweenHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tween_helper_tests_file {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// UI stand-ins with the accessors the shortcuts look for.
class FakeImage : public engine::Component {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    Color m_Color{0.2f, 0.4f, 0.6f, 1.0f};
};

class FakeGroup : public engine::Component {
public:
    float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float a) { m_Alpha = a; }
    float m_Alpha = 1;
};

class FakeRect : public engine::Component {
public:
    Vector2 GetAnchoredPosition() const { return pos; }
    void SetAnchoredPosition(Vector2 v) { pos = v; }
    Vector2 GetAnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 v) { anchorMax = v; }
    Vector2 GetSizeDelta() const { return size; }
    void SetSizeDelta(Vector2 v) { size = v; }
    Vector2 GetPivot() const { return pivot; }
    void SetPivot(Vector2 v) { pivot = v; }
    Vector2 pos{}, anchorMax{1, 1}, size{100, 50}, pivot{0.5f, 0.5f};
};

// Compared with the logged line as a whole, so a change to the helper's message has to be repeated
// here.
const std::string kLostTransform = "опять трансформ кто-то убил, а твину нет";

class TweenHelperTest : public testing_support::EngineTest {};

TEST_F(TweenHelperTest, MoveWhoseTransformIsDestroyedHalfWayRunsOnAndLogsEachStep) {
    GameObject* go = GameObject::Create("coin");
    bool completed = false;
    // The tween outlives its target: it keeps its own clock, so OnComplete still fires on time
    // although there is no transform left to move.
    TweenHelper::TweenDOMove(go, {10, 0, 0}, 1.0f)->SetEase(tween::Ease::Linear)->OnComplete([&] { completed = true; });
    Frames(4, 0.125);
    EXPECT_NEAR(go->GetPosition().x, 5, 1e-4);
    engine::Object::Destroy(go);
    Frames(1, 0.0);  // the destruction takes effect at the end of that frame
    // Drops whatever was logged up to the destruction, so the count below covers just the four
    // later steps.
    m_Log.Clear();
    // Time goes from 0.5 to 0.875 s, one step short of the end; the next step lands exactly on 1
    // s, since 0.125 has an exact binary form.
    Frames(3, 0.125);
    EXPECT_FALSE(completed);
    Frames(1, 0.125);
    EXPECT_TRUE(completed);
    EXPECT_EQ(m_Log.Count(kLostTransform), 4);
}

TEST_F(TweenHelperTest, TransformShortcutsReachTheirEnds) {
    GameObject* parent = GameObject::Create("parent");
    parent->localPosition = {100, 0, 0};
    GameObject* go = GameObject::Create("child", parent);
    go->localPosition = {1, 2, 3};
    // The X target is in world space: 150 minus the parent's 100 leaves a local x of 50. The Y
    // tween is local and z has no tween, so it stays 3. The tweens run side by side, each writing
    // its own part.
    TweenHelper::TweenDOMoveX(go, 150, 1);
    TweenHelper::TweenDOLocalMoveY(go, 8, 1);
    TweenHelper::TweenDoScale(go, 2.0f, 1);
    Frames(1, 1.0);
    EXPECT_EQ(go->localPosition, Vector3(50, 8, 3));
    EXPECT_EQ(go->localScale, Vector3(2, 2, 2));

    // A single number is used for all three axes, while the Y scale below leaves x and z at 2.
    TweenHelper::TweenDOLocalMove(go, 4.0f, 1);
    TweenHelper::TweenDOScaleY(go, 5, 1);
    Frames(1, 1.0);
    EXPECT_EQ(go->localPosition, Vector3(4, 4, 4));
    EXPECT_EQ(go->localScale, Vector3(2, 5, 2));

    TweenHelper::TweenDOLocalMoveX(go, 10, 1, true)->SetEase(tween::Ease::Linear);
    // 4 + 0.45 * 6 = 6.7, which snapping rounds to 7; a whole number can be compared exactly.
    Frames(1, 0.45);
    EXPECT_EQ(go->localPosition.x, 7.0f);  // 6.7 snapped
}

TEST_F(TweenHelperTest, StartValueTweensIgnoreWhereTheTargetIsNow) {
    GameObject* go = GameObject::Create("wheel");
    go->localScale = {9, 9, 9};
    // Half-way from 1 to 3 is 2; starting from the current scale of 9 would give 6.
    TweenHelper::TweenDoScale(go, Vector3{1, 1, 1}, Vector3{3, 3, 3}, 1.0f)->SetEase(tween::Ease::Linear);
    Frames(1, 0.5);
    EXPECT_EQ(go->localScale, Vector3(2, 2, 2));

    go->localRotation = 5;
    auto spin = TweenHelper::TweenDORotate(go, Vector3{0, 0, 30}, Vector3{0, 0, 90}, 1.0f, tween::RotateMode::FastBeyond360);
    spin->SetEase(tween::Ease::Linear);
    // The second vector acts as a turn added to the first: 30 + 0.5 * 90 = 75, not the midpoint
    // 60. The current rotation of 5 plays no part.
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(go->localRotation, 75);
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(go->localRotation, 30);  // back at the start when it ends
    EXPECT_EQ(tween::Tween::Kill(go), 0);  // not registered with the target
}

TEST_F(TweenHelperTest, RotationsTurnInThePlane) {
    GameObject* parent = GameObject::Create("parent");
    parent->localRotation = 20;
    GameObject* go = GameObject::Create("child", parent);
    go->localRotation = 350;
    TweenHelper::TweenDORotate(go, {0, 0, 90}, 1);  // world 370 -> 90 the short way: 370 -> 450
    Frames(1, 1.0);
    EXPECT_FLOAT_EQ(parent->localRotation + go->localRotation, 450);
    // Adds to the child's own angle, which is 450 - 20 = 430 after the first turn, so it ends at
    // 430 + 45 = 475.
    TweenHelper::TweenDOLocalRotate(go, {0, 0, 45}, 1, tween::RotateMode::LocalAxisAdd);
    Frames(1, 1.0);
    EXPECT_FLOAT_EQ(go->localRotation, 475);
}

TEST_F(TweenHelperTest, TweensAreRegisteredWithTheirTarget) {
    GameObject* go = GameObject::Create("panel");
    TweenHelper::TweenDOMove(go, {1, 1, 1}, 1);
    TweenHelper::TweenDoScale(go, 3.0f, 1);
    EXPECT_TRUE(tween::Tween::IsTweening(go));
    // Passing true completes the tweens while killing them, so the scale is at its end value
    // without a single frame having run. The result is the number of tweens killed.
    EXPECT_EQ(tween::Tween::Kill(go, true), 2);
    EXPECT_EQ(go->localScale, Vector3(3, 3, 3));
}

TEST_F(TweenHelperTest, UiKindsFadeColourAndMoveRectangles) {
    GameObject* go = GameObject::Create("ui");
    auto* image = go->AddComponent<FakeImage>();
    auto* group = go->AddComponent<FakeGroup>();
    auto* rect = go->AddComponent<FakeRect>();
    TweenHelper::TweenDOFade(image, 0.0f, 1)->SetEase(tween::Ease::Linear);
    TweenHelper::TweenDOFade(group, 0.5f, 1)->SetEase(tween::Ease::Linear);
    TweenHelper::TweenDOAnchorPosY(rect, 40, 1);
    TweenHelper::TweenDOSizeDelta(rect, {10, 10}, 1);
    TweenHelper::TweenDOPivotX(rect, 0, 1);
    // Both fades are half done: the image goes from 1 to 0 and stands at 0.5, the group from 1 to
    // 0.5 and stands at 0.75. The rectangle tweens have no linear ease and are checked only at
    // their end.
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(image->m_Color.a, 0.5f);
    EXPECT_FLOAT_EQ(image->m_Color.r, 0.2f);  // only the alpha moves
    EXPECT_FLOAT_EQ(group->m_Alpha, 0.75f);
    Frames(1, 0.5);
    EXPECT_EQ(rect->pos, Vector2(0, 40));
    EXPECT_EQ(rect->size, Vector2(10, 10));
    EXPECT_EQ(rect->pivot, Vector2(0, 0.5f));

    TweenHelper::TweenDOColor(image, Color{1, 0, 0, 1}, 1);
    TweenHelper::TweenDOAnchorMax(rect, {0.5f, 0.5f}, 1);
    Frames(1, 0.25);
    // Takes effect at once, unlike Destroy, so the very next frame already finds the image gone.
    // The message carries the component's type name, and one frame logs it once.
    engine::Object::DestroyImmediate(image);
    m_Log.Clear();
    Frames(1, 0.25);
    EXPECT_EQ(m_Log.Count("опять FakeImage кто-то убил, а твину нет"), 1);
}

}  // namespace
