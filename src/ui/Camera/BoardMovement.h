#pragma once
// The touch controls of a large board seen through a zoom camera (the world map, the research
// lab): one finger drags the board (gliding on after the finger lifts), two fingers pinch the
// camera nearer or farther, and the board stays inside limits that widen as the camera comes
// nearer. It acts only while its window is the one in front, and a drag that really moves the
// board keeps the button it began on from taking the tap.
#include <map>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "ui/Camera/ZoomCamera.h"
#include "ui/Camera/DragButtonBlock.h"
#include "ui/Input/IInputAdapter.h"

class Window;

class BoardMovement : public engine::Component {
public:
    // A lower and an upper bound.
    struct Limits {
        float lower = 0, upper = 0;
        float Lerp(float t) const { return lower + (upper - lower) * t; }
    };

    // Edge margin per unit of camera depth, and the drag (world units) that blocks the UI.
    static constexpr float m_Factor = 0.3f;
    static constexpr float m_MinSwipeToMove = 0.3f;

    // ---- settings of the object ----
    float m_SwipeSpeed = 10;  // not used by the movement
    float m_InertiaDamping = 3;
    float m_MinSwipeSpeedDontInertia = 0.2f;
    // Depth per pixel of pinch; negative, so that spreading fingers bring the camera nearer.
    float m_SpeedZoom = -0.02f;
    float m_MinSpeedMaxZoom = 0.4f;
    engine::Ref<ZoomCamera> m_ZoomCamera;
    engine::Ref<engine::GameObject> m_MovePart;
    Limits m_LimitsXMin, m_LimitsXMax, m_LimitsYMin, m_LimitsYMax, m_LimitZ;
    // The camera's depth: lower is the farthest, upper the nearest.
    Limits m_LimitMaxZoom{-12, -6};
    // The window whose board this is.
    engine::Ref<Window> m_Window;

    ZoomCamera* ZoomCameras() const { return m_ZoomCamera.Get(); }
    float LimitMinZoom() const { return m_LimitMaxZoom.lower; }
    float FactorZoomCamera() const { return m_FactorZoomCamera; }
    float LimitXMin() const { return m_LimitXMin; }
    float LimitXMax() const { return m_LimitXMax; }
    float LimitYMin() const { return m_LimitYMin; }
    float LimitYMax() const { return m_LimitYMax; }
    bool IsSwiping() const { return m_IsSwiping; }
    bool IsInertia() const { return m_IsInertia; }
    bool IsZoom() const { return m_IsZoom; }
    engine::Vector2 Velocity() const { return m_ScrollVelocity; }

    // Tests and tools hand in their own touches; a real one is made when none is given.
    void SetInputAdapter(std::shared_ptr<IInputAdapter> adapter) { m_InputAdapter = std::move(adapter); }
    // Moves the camera along its depth by a pinch of `increment` pixels, within its limits.
    void ApplyZoom(float increment);
    void UpdateZoomFactor();
    void UpdateLimits();

protected:
    void Awake() override;
    void Update() override;
    // False leaves the board and everything it was doing as it is, touches unread.
    virtual bool Moves() const { return true; }
    void ResetMove();

private:
    void HandleInput();
    void LimitPosition();
    void Zoom();
    engine::Vector3 Convert(engine::Vector2 screen) const;

    float m_LimitYMax = 0, m_LimitYMin = 0, m_LimitXMin = 0, m_LimitXMax = 0;
    float m_FactorZoomCamera = 0;
    engine::Vector2 m_ScrollVelocity;
    engine::Vector3 m_LastPointerPositionWorld;
    engine::Vector3 m_Offset;
    bool m_IsSwiping = false;
    bool m_IsInertia = false;
    bool m_IsZoom = false;
    DragButtonBlock m_ButtonBlock;
    std::shared_ptr<IInputAdapter> m_InputAdapter;
    // The pressed fingers of the previous frame, for the pinch's change of distance.
    std::map<int, engine::Vector2> m_LastTouches;
};
