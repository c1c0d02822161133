#pragma once
// The location camera's drag: one finger moves the camera up and down, with inertia after
// the finger lifts, while no window is open. A drag that really moves the camera keeps the
// button it began on from taking the tap.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Camera.h"
#include "ui/Camera/DragButtonBlock.h"
#include "ui/Input/IInputAdapter.h"

class WindowController;

class CameraMovement final : public engine::Component {
public:

    // Raised after every applied vertical move (the negated drag offset, or the distance the
    // camera glided on entering a location).
    engine::Event<float> OnScrollOffset;

    // ---- settings of the object ----
    float m_SwipeSpeed = 10;
    float m_InertiaDamping = 3;
    float m_MinSwipeSpeedDontInertia = 0.2f;
    static constexpr float m_MinSwipeToMove = 0.01f;
    // Null: the main camera, found on first use.
    engine::Ref<ui::Camera> m_Camera;
    // The UI whose pressed button a drag keeps from taking the tap; null blocks none.
    ui::EventSystem* m_EventSystem = nullptr;

    float LimitYMin() const { return m_LimitYMin; }
    void SetLimitYMin(float value) { m_LimitYMin = value; }
    float LimitYMax() const { return m_LimitYMax; }
    void SetLimitYMax(float value) { m_LimitYMax = value; }
    bool IsMove() const { return m_IsMove; }
    void SetIsMove(bool value) { m_IsMove = value; }
    bool IsSwiping() const { return m_IsSwiping; }
    bool IsInertia() const { return m_IsInertia; }
    float Velocity() const { return m_ScrollVelocity; }

    // Tests and tools hand in their own touches; a real one is made when none is given.
    void SetInputAdapter(std::shared_ptr<IInputAdapter> adapter) { m_InputAdapter = std::move(adapter); }
    ui::Camera* GetCamera();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Idle();
    ui::Vector2 Convert(ui::Vector2 screen);

    float m_LimitYMin = 0;
    float m_LimitYMax = 5;
    float m_ScrollVelocity = 0;
    float m_OffsetY = 0;
    bool m_IsMove = true;
    bool m_IsSwiping = false;
    bool m_IsInertia = false;
    ui::Vector2 m_LastPointerPositionWorld;
    DragButtonBlock m_ButtonBlock;
    std::shared_ptr<IInputAdapter> m_InputAdapter;
};
