/*
 * Checks the curved flight from one point to another: first the points that BuildPath computes,
 * then an object moved along them frame by frame by DoBezier.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "core/Tweens/EasyBezierTweener.h"

namespace easy_bezier_tweener_tests_file {

using engine::Vector3;

class EasyBezierTweenerTest : public testing_support::EngineTest {};

TEST_F(EasyBezierTweenerTest, ApexBendsToTheChosenSide) {
    struct Case {
        Vector3 a, b;
        int preferred;
        Vector3 apex;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 0, {5, 2, 0}},
        {{10, 0, 0}, {0, 0, 0}, 0, {5, -2, 0}},
        {{10, 0, 0}, {0, 0, 0}, 1, {5, 2, 0}},
        {{0, 0, 0}, {10, 0, 0}, -1, {5, -2, 0}},
        {{0, 0, 0}, {0, 10, 0}, 1, {-2, 5, 0}},  // same x: never flipped
    };
    for (auto& c : cases) {
        auto points = EasyBezierTweener::BuildPath(c.a, c.b, 0.2f, 0.5f, c.preferred);
        ASSERT_EQ(points.size(), 6u);
        EXPECT_NEAR(points[0].x, c.apex.x, 1e-5);
        EXPECT_NEAR(points[0].y, c.apex.y, 1e-5);
        EXPECT_EQ(points[3], c.b);
    }
    // Equal ends give no direction to bend from, so the points must all fall on that spot and not
    // become NaN.
    auto same = EasyBezierTweener::BuildPath({3, 4, 0}, {3, 4, 0});
    for (auto& p : same) EXPECT_EQ(p, Vector3(3, 4, 0));
}

TEST_F(EasyBezierTweenerTest, FlightStartsAtAPassesTheApexAndEndsAtB) {
    auto* fly = engine::GameObject::Create("coin");
    fly->SetPosition({-50, -50, 0});
    auto path = EasyBezierTweener::DoBezier(fly, {0, 0, 0}, {10, 0, 0}, 1.0f);
    ASSERT_TRUE(path);
    // The object jumps to the start at once, before a frame has run.
    EXPECT_EQ(fly->GetPosition(), Vector3(0, 0, 0));
    float highest = 0;
    // 100 frames of 0.01 s cover the whole flight, and the highest point seen on the way must be
    // the apex.
    for (int i = 0; i < 100; ++i) {
        Frames(1, 0.01);
        highest = std::max(highest, fly->GetPosition().y);
    }
    EXPECT_NEAR(highest, 2.0f, 0.02f);
    EXPECT_NEAR(fly->GetPosition().x, 10, 1e-4);
    EXPECT_NEAR(fly->GetPosition().y, 0, 1e-4);

    EXPECT_EQ(EasyBezierTweener::DoBezier(nullptr, {}, {1, 0, 0}, 1), nullptr);
    EXPECT_TRUE(m_Log.Contains("fly is null"));
}

}  // namespace
