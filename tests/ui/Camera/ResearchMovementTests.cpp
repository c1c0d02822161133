/*
 * Checks how ResearchMovement behaves when it is held by a popup and when it is disabled and
 * enabled again. The fixture builds a board under a zoom camera inside a window, plus a popup
 * whose DisableSwipeResearch component points at the movement. Activating the popup freezes the
 * board without clearing its glide, while disabling the movement stores the camera's depth for the
 * next enabling.
 */
#include <gtest/gtest.h>

#include "../Windows/WindowTestScene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "ui/Camera/ResearchMovement.h"
#include "ui/Camera/ZoomCamera.h"

namespace research_movement_tests_file {

using windows_test::WindowA;

// The lab's board under its zoom camera inside a window, with a popup object that holds the
// board still while it is up.
class ResearchMovementTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        m_Window = windows_test::MakeWindow<WindowA>("Lab", Root());
        engine::GameObject* root = m_Window->GetGameObject();
        engine::GameObject* view = engine::GameObject::Create("View", root);
        view->AddComponent<ui::RectTransform>()->SetSizeDelta({0, 0});
        m_Board = engine::GameObject::Create("Board", view);
        m_Board->AddComponent<ui::RectTransform>()->SetSizeDelta({0, 0});
        m_Camera = engine::GameObject::Create("ZoomCamera", root)->AddComponent<ZoomCamera>();
        m_Camera->m_View = view;
        m_Camera->m_Board = m_Board;
        // This is the starting depth that the camera returns to each time the movement is
        // disabled.
        m_Camera->GetGameObject()->localPosition = {0, 0, -9};
        m_Movement = engine::GameObject::Create("ResearchMovement", root)->AddComponent<ResearchMovement>();
        m_Movement->m_ZoomCamera = m_Camera;
        m_Movement->m_MovePart = m_Board;
        m_Movement->m_Window = m_Window;
        m_Movement->m_LimitMaxZoom = {-11, -5};
        m_Movement->m_LimitsXMin = m_Movement->m_LimitsYMin = {-100, -100};
        m_Movement->m_LimitsXMax = m_Movement->m_LimitsYMax = {100, 100};
        // Enabling and disabling move the camera, so the component stays off until everything is
        // started and the window is shown.
        m_Movement->SetEnabled(false);
        m_Popup = engine::GameObject::Create("Popup", root);
        m_Popup->AddComponent<DisableSwipeResearch>()->m_ResearchMovement = m_Movement;
        // The popup must begin inactive, because it holds the board for as long as it is active.
        m_Popup->SetActive(false);
        StartUp();
        m_Window->Show();
        m_Movement->SetEnabled(true);
        Settle();
    }
    void TearDown() override {
        ui::EventSystem::Current().CancelAll();
        WindowsTest::TearDown();
    }
    ui::Vector2 Centre() const { return {ui::Screen::Width() / 2.f, ui::Screen::Height() / 2.f}; }
    // A quick drag to the right, lifted while the board still moves.
    void Fling() {
        // Four moves of 60 pixels, one per frame, with the release right after the last, so the
        // board still has speed when the finger lifts.
        auto& events = ui::EventSystem::Current();
        ui::Vector2 at = Centre();
        events.PointerDown(0, at);
        Frames(1);
        for (int i = 0; i < 4; ++i) {
            at = at + ui::Vector2{60, 0};
            events.PointerMove(0, at);
            Frames(1);
        }
        events.PointerUp(0, at);
        Frames(1);
    }
    float Depth() const { return m_Camera->GetGameObject()->localPosition.z; }

    WindowA* m_Window = nullptr;
    engine::GameObject* m_Board = nullptr;
    engine::GameObject* m_Popup = nullptr;
    ZoomCamera* m_Camera = nullptr;
    ResearchMovement* m_Movement = nullptr;
};

TEST_F(ResearchMovementTest, APopupOverTheLabHoldsTheBoardWhereItWasGliding) {
    Fling();
    ASSERT_TRUE(m_Movement->IsInertia());
    m_Popup->SetActive(true);
    EXPECT_FALSE(m_Movement->IsMove());
    // Taken after the popup is up. Neither the running glide nor the second fling below may change
    // it.
    const engine::Vector3 held = m_Board->localPosition;
    Frames(20);
    Fling();
    EXPECT_EQ(m_Board->localPosition, held) << "touches are not read and the glide does not go on";
    EXPECT_TRUE(m_Movement->IsInertia()) << "nor is it reset";
    m_Popup->SetActive(false);
    EXPECT_TRUE(m_Movement->IsMove());
    Frames(5);
    EXPECT_GT(m_Board->localPosition.x, held.x) << "the glide goes on once the popup is gone";
}

TEST_F(ResearchMovementTest, TheLabReopensAtTheDepthItWasLeftAt) {
    // -6 lies inside the limits of -11 and -5, so it can be stored as it is when the movement is
    // disabled on the next line.
    m_Camera->GetGameObject()->localPosition = {0, 0, -6};
    m_Movement->SetEnabled(false);
    EXPECT_EQ(Depth(), -9) << "closed, the camera is back where it started";
    // A depth set while the movement is off must be ignored. Enabling overwrites -20 with the
    // stored -6.
    m_Camera->GetGameObject()->localPosition = {0, 0, -20};
    m_Movement->SetEnabled(true);
    EXPECT_EQ(Depth(), -6);
    // The depth is 5 units from the far limit of a range 6 units long: (-6 + 11) / 6.
    EXPECT_FLOAT_EQ(m_Movement->FactorZoomCamera(), 5.f / 6);
    // A depth beyond the limits comes back inside them.
    m_Movement->SetEnabled(false);
    // The limits are changed after -6 was stored. The nearest depth is now -7, so enabling clamps
    // to it and the factor becomes 1.
    m_Movement->m_LimitMaxZoom = {-11, -7};
    m_Movement->SetEnabled(true);
    EXPECT_EQ(Depth(), -7);
    EXPECT_FLOAT_EQ(m_Movement->FactorZoomCamera(), 1);
}

}  // namespace
