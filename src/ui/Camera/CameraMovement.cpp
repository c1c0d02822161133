/*
 * Turns one finger's touch into vertical camera movement, frame by frame. FollowDragTouch updates
 * the drag flags, then Update takes an offset from the drag or from the velocity it left behind,
 * applies it, raises OnScrollOffset and clamps the height. When movement is not allowed, Idle ends
 * the drag and the glide and gives back the held button.
 */
#include "ui/Camera/CameraMovement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/Input/InputAdapter.h"
#include "ui/Windows/WindowController.h"

namespace {
// The smallest positive normal float, so comparisons with it amount to a test for zero.
constexpr float kEpsilon = std::numeric_limits<float>::min();
}

void CameraMovement::Awake() {
    if (!m_InputAdapter) m_InputAdapter = std::make_shared<InputAdapter>();
}

ui::Camera* CameraMovement::GetCamera() {
    if (!m_Camera) m_Camera = ui::Camera::Main();
    return m_Camera.Get();
}

ui::Vector2 CameraMovement::Convert(ui::Vector2 screen) {
    ui::Camera* camera = GetCamera();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

void CameraMovement::Idle() {
    m_IsSwiping = false;
    m_ButtonBlock.Release();
    m_IsInertia = false;
    m_ScrollVelocity = 0;
}

void CameraMovement::OnDisable() { Idle(); }

void CameraMovement::Update() {
    WindowController* windows = WindowController::Instance();
    ui::Camera* camera = GetCamera();
    if (!m_IsMove || !m_InputAdapter || m_InputAdapter->MultiTap() || !windows || windows->HasActiveWindow() || !camera) {
        Idle();
        return;
    }
    if (FollowDragTouch(*m_InputAdapter, m_IsSwiping, m_IsInertia, m_ButtonBlock, m_EventSystem)) m_LastPointerPositionWorld = Convert(m_InputAdapter->GetPosition());
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (m_IsSwiping) {
        // The touched world point moves with the camera, so the camera glides until that
        // point lies under the finger again.
        m_OffsetY = dt * m_SwipeSpeed * (m_LastPointerPositionWorld.y - Convert(m_InputAdapter->GetPosition()).y);
        // A smaller shift leaves the button alone, so a slightly unsteady tap still counts.
        if (std::fabs(m_OffsetY) >= m_MinSwipeToMove) m_ButtonBlock.Block();
        // This is a distance per frame, not per second; the glide adds it unchanged on its next
        // frame.
        m_ScrollVelocity = m_OffsetY;
    } else if (std::fabs(m_ScrollVelocity) > m_MinSwipeSpeedDontInertia) {
        m_IsInertia = true;
    }
    if (m_IsInertia) {
        m_OffsetY = m_ScrollVelocity;
        if (std::fabs(m_ScrollVelocity) > kEpsilon) {
            // With damping 3 and a frame of 0.02 s, a velocity of 1 falls to 0.94.
            m_ScrollVelocity -= m_ScrollVelocity * m_InertiaDamping * dt;
        } else {
            m_ScrollVelocity = 0;
            m_IsInertia = false;
        }
    }
    if ((m_IsSwiping || m_IsInertia) && std::fabs(m_OffsetY) > kEpsilon) {
        engine::GameObject* object = camera->GetGameObject();
        object->localPosition.y += m_OffsetY;
        OnScrollOffset.Invoke(-m_OffsetY);
        m_OffsetY = 0;
        object->localPosition.y = std::clamp(object->localPosition.y, m_LimitYMin, m_LimitYMax);
    }
}
