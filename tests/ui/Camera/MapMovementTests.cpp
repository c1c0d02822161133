/*
 * Drives MapMovement with simulated fingers and checks dragging, gliding, pinch zoom, movement
 * limits and the handling of buttons under a drag. The fixture wires a board, its zoom camera and
 * the movement component into a shown window, with a second window kept closed for the last test.
 * Pointer events change nothing by themselves here: each helper sends an event and then runs a
 * frame in which the movement can react. The board's local position, the camera's depth and the
 * pointer state carry over between steps of a test, so tests reset them or wait for a glide to
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../Windows/WindowTestScene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "ui/Camera/MapMovement.h"
#include "ui/Camera/ZoomCamera.h"

namespace map_movement_tests_file {

using windows_test::WindowA;
using windows_test::WindowB;

// A board under a zoom camera inside a window, as the map window holds it, with a button on
// the board where a drag may begin.
class MapMovementTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        m_Window = windows_test::MakeWindow<WindowA>("Map", Root());
        m_Other = windows_test::MakeWindow<WindowB>("Other", Root());
        engine::GameObject* root = m_Window->GetGameObject();
        engine::GameObject* view = engine::GameObject::Create("View", root);
        view->AddComponent<ui::RectTransform>()->SetSizeDelta({0, 0});
        m_Board = engine::GameObject::Create("Board", view);
        m_Board->AddComponent<ui::RectTransform>()->SetSizeDelta({0, 0});
        engine::GameObject* cameraObject = engine::GameObject::Create("ZoomCamera", root);
        m_Camera = cameraObject->AddComponent<ZoomCamera>();
        m_Camera->m_View = view;
        m_Camera->m_Board = m_Board;
        // Depth is negative. -9 lies midway between the farthest depth, -12, and the nearest, -6,
        // set below, so a pinch has room in both directions.
        cameraObject->localPosition = {0, 0, -9};
        m_Movement = engine::GameObject::Create("MapMovement", root)->AddComponent<MapMovement>();
        m_Movement->m_ZoomCamera = m_Camera;
        m_Movement->m_MovePart = m_Board;
        m_Movement->m_Window = m_Window;
        m_Movement->m_LimitMaxZoom = {-12, -6};
        // Limits of 100 units either way keep clamping out of the drag and glide tests. Only the
        // limits test narrows them.
        Wide();
        auto* image = engine::GameObject::Create("Button", root)->AddComponent<ui::Image>();
        ui::GetOrAddRect(image->GetGameObject())->SetSizeDelta({300, 300});
        // The button hangs under the window's root and not under the board, so its screen position
        // stays the same while the board is dragged. It sits 600 below the middle, clear of the
        // presses made at Centre.
        image->GetGameObject()->localPosition = {0, -600, 0};
        m_Button = image->GetGameObject()->AddComponent<ui::Button>();
        m_Button->targetGraphic = image;
        m_Button->onClick.AddListener([this] { ++m_Clicks; });
        // StartUp comes after the fields are wired, and the window is shown before any input,
        // because the movement ignores touches while its window is not in front.
        StartUp();
        m_Window->Show();
        Settle();
    }
    void TearDown() override {
        // Drops fingers that a failed test may have left down, since the event system is reached
        // through a static accessor and outlives the fixture's objects.
        ui::EventSystem::Current().CancelAll();
        WindowsTest::TearDown();
    }
    void Wide() {
        m_Movement->m_LimitsXMin = m_Movement->m_LimitsYMin = {-100, -100};
        m_Movement->m_LimitsXMax = m_Movement->m_LimitsYMax = {100, 100};
    }
    // Sets the depth without a pinch. The zoom factor is refreshed from the new depth first, then
    // the limits that are interpolated with it, and last the camera applies the depth to the view.
    void SetDepth(float z) {
        m_Camera->GetGameObject()->localPosition = {0, 0, z};
        m_Movement->UpdateZoomFactor();
        m_Movement->UpdateLimits();
        m_Camera->Apply();
    }
    // One finger: pressed, moved `steps` frames by `perFrame` pixels, lifted.
    void Press(ui::Vector2 at) {
        // The finger's position is remembered so that Move can add to it and Lift can release at
        // the place the last move reached.
        m_Finger = at;
        ui::EventSystem::Current().PointerDown(0, at);
        Frames(1);
    }
    void Move(ui::Vector2 perFrame, int steps) {
        for (int i = 0; i < steps; ++i) {
            m_Finger = m_Finger + perFrame;
            ui::EventSystem::Current().PointerMove(0, m_Finger);
            Frames(1);
        }
    }
    void Lift() {
        ui::EventSystem::Current().PointerUp(0, m_Finger);
        Frames(1);
    }
    // World position of the board, which follows the finger in pixels, unlike localPosition, which
    // is in board units scaled by the view.
    float ScreenX() const { return m_Board->GetPosition().x; }
    ui::Vector2 Centre() const { return {ui::Screen::Width() / 2.f, ui::Screen::Height() / 2.f}; }

    WindowA* m_Window = nullptr;
    WindowB* m_Other = nullptr;
    engine::GameObject* m_Board = nullptr;
    ZoomCamera* m_Camera = nullptr;
    MapMovement* m_Movement = nullptr;
    ui::Button* m_Button = nullptr;
    int m_Clicks = 0;
    ui::Vector2 m_Finger;
};

TEST_F(MapMovementTest, TheBoardFollowsTheFingerAndGlidesOnlyAfterAQuickRelease) {
    struct Case {
        float pixelsPerFrame;
        bool glides;
    };
    // Five frames of 4 pixels move the board 20 pixels and five of 60 move it 300. Only the second
    // is quick enough to leave inertia behind after the finger lifts.
    for (const Case& c : std::vector<Case>{{4, false}, {60, true}}) {
        SCOPED_TRACE(c.pixelsPerFrame);
        m_Board->localPosition = {};
        Frames(1);
        const float before = ScreenX();
        Press(Centre());
        Move({c.pixelsPerFrame, 0}, 5);
        EXPECT_NEAR(ScreenX() - before, 5 * c.pixelsPerFrame, 0.5f);
        // Taken before the lift, so the glide's first step, made in the frame that Lift runs,
        // counts as movement after the release.
        const float released = m_Board->localPosition.x;
        Lift();
        EXPECT_EQ(m_Movement->IsInertia(), c.glides);
        Frames(30);
        if (c.glides)
            EXPECT_GT(m_Board->localPosition.x, released);
        else
            EXPECT_EQ(m_Board->localPosition.x, released);
    }
}

TEST_F(MapMovementTest, NearerTheBoardTheGlideCoversLessOfIt) {
    struct Case {
        float depth, share;
    };
    // The zoom factor is 0, 0.5 and 1 at these depths, and the share falls with it as 1 - 0.6 *
    // factor: 1, 0.7 and 0.4.
    for (const Case& c : std::vector<Case>{{-12, 1}, {-9, 0.7f}, {-6, 0.4f}}) {
        SCOPED_TRACE(c.depth);
        SetDepth(c.depth);
        m_Board->localPosition = {};
        Frames(1);
        Press(Centre());
        Move({80, 0}, 3);
        // The last move is measured alone, because the first glide step is compared with the
        // distance covered in the final dragged frame.
        const float before = m_Board->localPosition.x;
        Move({80, 0}, 1);
        const float lastMove = m_Board->localPosition.x - before;
        const float atRelease = m_Board->localPosition.x;
        Lift();
        EXPECT_NEAR((m_Board->localPosition.x - atRelease) / lastMove, c.share, 1e-3f);
        // Lets the glide die out before the next depth is set, or it would go on moving the board.
        Seconds(5);
    }
}

TEST_F(MapMovementTest, TheLimitsWidenAsTheCameraComesNearer) {
    // Each pair holds the limit at the farthest depth first and at the nearest depth second.
    m_Movement->m_LimitsXMin = {-4.8f, -6.6f};
    m_Movement->m_LimitsXMax = {4.8f, 6.6f};
    m_Movement->m_LimitsYMin = {-5.2f, -11.6f};
    m_Movement->m_LimitsYMax = {5.2f, 11.6f};
    struct Case {
        // At depth -9 the factor is 0.5. The x limit is 5.7, halfway from 4.8 to 6.6, plus a
        // margin of 0.9, which gives 6.6. The y limit is 8.4, halfway from 5.2 to 11.6, with no
        // margin. At -12 the margin is 0 and at -6 it is 1.8.
        float depth, xMax, yMax;
    };
    // The sides gain the camera's margin on top of the interpolated limit; up and down do not.
    for (const Case& c : std::vector<Case>{{-12, 4.8f, 5.2f}, {-9, 6.6f, 8.4f}, {-6, 8.4f, 11.6f}}) {
        SCOPED_TRACE(c.depth);
        SetDepth(c.depth);
        // 50 is beyond the limits at each depth tested, so one frame must pull the board back to
        // the edge. The stray z of 3 must be flattened to 0 as well.
        m_Board->localPosition = {50, 50, 3};
        Frames(1);
        EXPECT_NEAR(m_Board->localPosition.x, c.xMax, 1e-4f);
        EXPECT_NEAR(m_Board->localPosition.y, c.yMax, 1e-4f);
        EXPECT_EQ(m_Board->localPosition.z, 0);
        m_Board->localPosition = {-50, -50, 0};
        Frames(1);
        EXPECT_NEAR(m_Board->localPosition.x, -c.xMax, 1e-4f);
        EXPECT_NEAR(m_Board->localPosition.y, -c.yMax, 1e-4f);
    }
}

TEST_F(MapMovementTest, APinchZoomsUntilTheNearestAndTheFarthestDepth) {
    auto& events = ui::EventSystem::Current();
    const ui::Vector2 c = Centre();
    // Both arguments are half the gap between the fingers, which move symmetrically about the
    // centre. From 50 to 90 each finger moves 4 pixels a frame, so the gap grows from 100 to 180.
    auto pinch = [&](float from, float to) {
        events.PointerDown(0, {c.x - from, c.y});
        events.PointerDown(1, {c.x + from, c.y});
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            const float d = from + (to - from) * static_cast<float>(i) / 10;
            events.PointerMove(0, {c.x - d, c.y});
            events.PointerMove(1, {c.x + d, c.y});
            Frames(1);
            EXPECT_TRUE(m_Movement->IsZoom());
        }
        events.PointerUp(1, {c.x + to, c.y});
        events.PointerUp(0, {c.x - to, c.y});
        Frames(1);
        EXPECT_FALSE(m_Movement->IsZoom());
    };
    const float start = m_Board->localPosition.x;
    pinch(50, 90);  // 80 pixels apart more: 1.6 nearer
    EXPECT_NEAR(m_Camera->GetGameObject()->localPosition.z, -7.4f, 1e-3f);
    // The gap grows by 700 pixels, which at 0.02 per pixel would be 14 units nearer. The depth
    // stops at -6 instead.
    pinch(50, 400);
    EXPECT_EQ(m_Camera->GetGameObject()->localPosition.z, -6);
    EXPECT_FLOAT_EQ(m_Movement->FactorZoomCamera(), 1);
    // The view's scale is 900 divided by the distance, so 150 at depth -6 and 100 at the starting
    // depth of -9.
    EXPECT_FLOAT_EQ(m_Camera->GetGameObject()->GetParent()->Find("View")->localScale.x, 900.f / 6);
    pinch(400, 20);
    EXPECT_EQ(m_Camera->GetGameObject()->localPosition.z, -12);
    EXPECT_FLOAT_EQ(m_Movement->FactorZoomCamera(), 0);
    // Two fingers never drag the board.
    EXPECT_EQ(m_Board->localPosition.x, start);
}

TEST_F(MapMovementTest, ADragKeepsTheButtonItBeganOnFromTheTapButATapReachesIt) {
    const ui::Vector2 onButton = *testing_support::UiDriver::ScreenCenter(m_Button->GetGameObject());
    Press(onButton);
    // Two pixels in all stay under the drag threshold, so the press still counts as a tap.
    Move({1, 0}, 2);
    EXPECT_TRUE(m_Button->interactable);
    // 0.3 world units are 30 pixels at this depth.
    Move({40, 0}, 1);
    // The finger has now moved 42 pixels. The button is switched off while the drag lasts, so the
    // release does not raise onClick, and the lift switches it on again.
    EXPECT_FALSE(m_Button->interactable);
    Lift();
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_TRUE(m_Button->interactable);
    Seconds(5);

    Press(onButton);
    Lift();
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(MapMovementTest, NothingMovesWhileAnotherWindowIsInFront) {
    // The window under test stays open behind this one. The same quick drag that glides in the
    // first test must now leave the board, the depth and the swipe state alone.
    m_Other->Show();
    Settle();
    const engine::Vector3 before = m_Board->localPosition;
    const float depth = m_Camera->GetGameObject()->localPosition.z;
    Press(Centre());
    Move({60, 0}, 5);
    Lift();
    Frames(10);
    EXPECT_EQ(m_Board->localPosition, before);
    EXPECT_EQ(m_Camera->GetGameObject()->localPosition.z, depth);
    EXPECT_FALSE(m_Movement->IsSwiping());
}

}  // namespace
