#pragma once
// The two arrow buttons beside the mine: up takes the camera to the top of the mine, down to
// the last shaft, at a steady speed.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

class CameraMovement;

class Arrows final : public engine::Component {
public:

    // ---- set in the scene ----
    engine::Ref<ui::Button> arrowUp;
    engine::Ref<ui::Button> arrowDown;
    // World units per second.
    float m_SpeedMove = 40;
    float m_UpPositionCamera = 0;
    float m_Height = 0;

    ui::Button* ArrowUp() const { return arrowUp.Get(); }
    ui::Button* ArrowDown() const { return arrowDown.Get(); }

    void Init(CameraMovement* cameraSwipe);
    // The camera's height at the bottom of a mine of `numberMines` shafts.
    static float CalculateMin(int numberMines) { return static_cast<float>(numberMines) * -3.03f + 5; }

    void MoveUp();
    void MoveDown();

protected:
    void OnDestroy() override;

private:
    void MoveTo(float target, ui::Button* hideNow, ui::Button* showAfter, ui::Button* hideAfter);

    engine::Ref<CameraMovement> m_CameraSwipe;
    tween::TweenPtr m_MotionTween;
};
