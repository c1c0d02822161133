/*
 * Moves the board under one finger and the camera under two. Each Update handles the drag or
 * glide, then clamps the board, then reads the pinch, so limits changed by a pinch reach the board
 * on the next frame. Zoom raises m_IsZoom, which shuts HandleInput out until every finger is up.
 * When the board's window is not the active one, ResetMove drops whatever was under way.
 */
#include "ui/Camera/BoardMovement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "ui/Input/InputAdapter.h"
#include "ui/Windows/WindowController.h"

namespace {
// The smallest normal positive float, not a visible threshold: a glide fades until its speed is
// practically zero.
constexpr float kBoardEpsilon = std::numeric_limits<float>::min();

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void BoardMovement::Awake() {
    // An adapter handed in before Awake is kept.
    if (!m_InputAdapter) m_InputAdapter = std::make_shared<InputAdapter>();
}

void BoardMovement::Update() {
    // Comes before the window test, so a paused board does not even get its motion reset.
    if (!Moves()) return;
    WindowController* windows = WindowController::Instance();
    if (!windows || !m_Window || windows->ActiveWindow() != m_Window.Get()) {
        ResetMove();
        return;
    }
    HandleInput();
    LimitPosition();
    Zoom();
}

void BoardMovement::ResetMove() {
    m_IsSwiping = false;
    m_ButtonBlock.Release();
    m_IsInertia = false;
    m_IsZoom = false;
    m_ScrollVelocity = {};
    m_LastTouches.clear();
}

// Both the pointer and the board are seen from the camera: the depth runs from the camera to
// the board, so the point follows the finger.
engine::Vector3 BoardMovement::Convert(engine::Vector2 screen) const {
    // Without a camera, screen pixels stand in for world units.
    if (!m_ZoomCamera) return {screen.x, screen.y, 0};
    const float cameraZ = m_ZoomCamera->GetGameObject()->localPosition.z;
    const float boardZ = m_MovePart ? m_MovePart->localPosition.z : 0.0f;
    return m_ZoomCamera->ScreenToWorldPoint(screen, cameraZ - boardZ);
}

void BoardMovement::HandleInput() {
    if (!m_InputAdapter || m_IsZoom || m_InputAdapter->MultiTap()) return;
    if (FollowDragTouch(*m_InputAdapter, m_IsSwiping, m_IsInertia, m_ButtonBlock, &ui::EventSystem::Current())) m_LastPointerPositionWorld = Convert(m_InputAdapter->GetPosition());
    if (m_IsSwiping) {
        const engine::Vector3 now = Convert(m_InputAdapter->GetPosition());
        m_Offset = {m_LastPointerPositionWorld.x - now.x, m_LastPointerPositionWorld.y - now.y, 0};
        // This speed is world units per frame, not per second; the glide adds it once a frame.
        m_ScrollVelocity = {m_Offset.x, m_Offset.y};
        if (std::fabs(m_Offset.x) >= m_MinSwipeToMove || std::fabs(m_Offset.y) >= m_MinSwipeToMove) m_ButtonBlock.Block();
    } else if (std::fabs(m_ScrollVelocity.x) > m_MinSwipeSpeedDontInertia || std::fabs(m_ScrollVelocity.y) > m_MinSwipeSpeedDontInertia) {
        m_IsInertia = true;
    }
    if (m_IsInertia) {
        // Nearer the board the same glide covers less of it.
        const float k = 1 + (m_MinSpeedMaxZoom - 1) * Clamp01(m_FactorZoomCamera);
        // The factor k runs from 1 at the farthest to m_MinSpeedMaxZoom at the nearest: with 0.4
        // and the camera halfway, k is 0.7.
        m_Offset = {m_ScrollVelocity.x * k, m_ScrollVelocity.y * k, 0};
        if (std::fabs(m_ScrollVelocity.x) > kBoardEpsilon || std::fabs(m_ScrollVelocity.y) > kBoardEpsilon) {
            const float dt = static_cast<float>(engine::Time::DeltaTime());
            // Takes off a share of the speed, so the glide slows smoothly: at k = 1, damping 3 and
            // a frame of 1/60 s, 5% goes each frame.
            m_ScrollVelocity.x -= dt * k * m_ScrollVelocity.x * m_InertiaDamping;
            m_ScrollVelocity.y -= dt * k * m_ScrollVelocity.y * m_InertiaDamping;
        } else {
            m_IsInertia = false;
            m_ScrollVelocity = {};
        }
    }
    if ((m_IsSwiping || m_IsInertia) && (std::fabs(m_Offset.x) > kBoardEpsilon || std::fabs(m_Offset.y) > kBoardEpsilon) && m_MovePart) {
        m_MovePart->localPosition = m_MovePart->localPosition + m_Offset;
        m_Offset = {};
        // The next drag offset is measured from here, so movement already applied is not counted
        // again.
        m_LastPointerPositionWorld = Convert(m_InputAdapter->GetPosition());
    }
}

void BoardMovement::LimitPosition() {
    if (!m_MovePart || !m_ZoomCamera) return;
    // Zero at the farthest depth and negative nearer, which widens the x range: with the camera at
    // -6 and the lower limit -12, it is -6 * 0.3 = -1.8, so 1.8 more on each side.
    const float margin = (LimitMinZoom() - m_ZoomCamera->GetGameObject()->localPosition.z) * m_Factor;
    engine::Vector3& p = m_MovePart->localPosition;
    // A range turned inside out by the margin pins the board to its middle.
    auto clamp = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2; };
    p = {clamp(p.x, m_LimitXMin + margin, m_LimitXMax - margin), clamp(p.y, m_LimitYMin, m_LimitYMax), clamp(p.z, m_LimitZ.lower, m_LimitZ.upper)};
}

void BoardMovement::Zoom() {
    float increment = 0;
    std::map<int, engine::Vector2> touches;
    for (const auto& [id, pointer] : ui::EventSystem::Current().Pointers())
        if (pointer.pressed) touches[id] = pointer.position;
    // Exactly two fingers pinch; a third one leaves the zoom state on but changes no depth.
    if (touches.size() == 2) {
        m_ButtonBlock.Check(&ui::EventSystem::Current());
        // A pinch never taps what it began on.
        if (m_ButtonBlock.IsBlocking()) m_ButtonBlock.Block();
        m_IsZoom = true;
        m_IsSwiping = false;
        m_IsInertia = false;
        auto a = touches.begin(), b = std::next(a);
        auto pa = m_LastTouches.find(a->first), pb = m_LastTouches.find(b->first);
        // Both fingers must have been down in the previous frame too. A pinch's first frame
        // therefore yields 0 rather than a jump.
        if (pa != m_LastTouches.end() && pb != m_LastTouches.end())
            increment = Distance(a->second, b->second) - Distance(pa->second, pb->second);
    } else if (m_IsZoom && touches.empty()) {
        // Lifting one of two fingers is not enough, or the one left would start dragging the
        // board.
        m_IsZoom = false;
        m_ButtonBlock.Release();
    }
    m_LastTouches = std::move(touches);
    ApplyZoom(increment);
    UpdateLimits();
}

void BoardMovement::ApplyZoom(float increment) {
    if (increment == 0 || !m_ZoomCamera) return;
    engine::Vector3& camera = m_ZoomCamera->GetGameObject()->localPosition;
    // Spreading the fingers by 50 pixels gives -(-0.02 * 50) = +1, so the camera goes from -12 to
    // -11. Its x and y are set to 0, because sideways movement belongs to the board.
    camera = {0, 0, std::clamp(camera.z - m_SpeedZoom * increment, m_LimitMaxZoom.lower, m_LimitMaxZoom.upper)};
    UpdateZoomFactor();
    m_ZoomCamera->Apply();
}

void BoardMovement::UpdateZoomFactor() {
    if (!m_ZoomCamera) return;
    const float span = m_LimitMaxZoom.upper - m_LimitMaxZoom.lower;
    // 0 at the farthest, 1 at the nearest: at -9 between -12 and -6 it is 3 / 6 = 0.5. An empty
    // range gives 0 instead of a division by zero.
    m_FactorZoomCamera = span != 0 ? std::fabs(m_LimitMaxZoom.lower - m_ZoomCamera->GetGameObject()->localPosition.z) / span : 0;
}

void BoardMovement::UpdateLimits() {
    // Each edge is blended between its far and near value; the factor is clamped because a camera
    // placed outside its range could push it past 1.
    const float t = Clamp01(m_FactorZoomCamera);
    m_LimitYMax = m_LimitsYMax.Lerp(t);
    m_LimitYMin = m_LimitsYMin.Lerp(t);
    m_LimitXMax = m_LimitsXMax.Lerp(t);
    m_LimitXMin = m_LimitsXMin.Lerp(t);
}
