/*
 * Turns taps on the two buttons into linear camera moves. MoveUp and MoveDown choose the height
 * and the buttons, and MoveTo runs the single tween they share. The opposite button is hidden at
 * once and comes back on arrival, when the tapped one disappears.
 */
#include "ui/Camera/Arrows.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "production/IMinesState.h"
#include "core/Hollin/Beans.h"
#include "ui/Camera/CameraMovement.h"

namespace {
void Show(ui::Button* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}
}  // namespace

void Arrows::Init(CameraMovement* cameraSwipe) {
    m_CameraSwipe = cameraSwipe;
    if (ui::Button* up = arrowUp.Get()) {
        // Keeps a repeated Init from adding a second move per tap; listeners added elsewhere are
        // removed as well.
        up->onClick.RemoveAllListeners();
        up->onClick.AddListener([this] { MoveUp(); });
    }
    if (ui::Button* down = arrowDown.Get()) {
        down->onClick.RemoveAllListeners();
        down->onClick.AddListener([this] { MoveDown(); });
    }
}

void Arrows::MoveUp() {
    CameraMovement* movement = m_CameraSwipe.Get();
    if (!movement) return;
    MoveTo(movement->LimitYMax(), arrowDown.Get(), arrowDown.Get(), arrowUp.Get());
}

void Arrows::MoveDown() {
    const IMinesState* mines = Hollin::Beans::Find<IMinesState>();
    // Ten shafts give 10 * -3.03 + 5 = -25.3; with no mine state the count is 0 and the height 5.
    MoveTo(CalculateMin(mines ? mines->MinesCount() : 0), arrowUp.Get(), arrowUp.Get(), arrowDown.Get());
}

void Arrows::MoveTo(float target, ui::Button* hideNow, ui::Button* showAfter, ui::Button* hideAfter) {
    CameraMovement* movement = m_CameraSwipe.Get();
    ui::Camera* camera = movement ? movement->GetCamera() : nullptr;
    if (!camera) return;
    // Two live tweens would both write the camera's height.
    if (m_MotionTween) m_MotionTween->Kill();
    // The tween's callbacks hold references and test them, since the camera or the buttons may be
    // destroyed during the move.
    engine::Ref<engine::GameObject> object = camera->GetGameObject();
    const float distance = std::fabs(object->localPosition.y - target);
    // Duration follows distance to keep the speed steady: 20 units at 40 per second take 0.5 s. A
    // speed of zero or less gives duration 0 instead of a division by zero.
    const float duration = m_SpeedMove > 0 ? distance / m_SpeedMove : 0;
    engine::Ref<ui::Button> show = showAfter, hide = hideAfter;
    m_MotionTween = tween::Tween::To<float>([object] { return object ? object->localPosition.y : 0.f; },
                                            [object](float y) {
                                                if (object) object->localPosition.y = y;
                                            },
                                            target, duration)
                        ->SetEase(tween::Ease::Linear)
                        ->SetTarget(object.Get())
                        ->OnComplete([show, hide] {
                            Show(show.Get(), true);
                            Show(hide.Get(), false);
                        });
    Show(hideNow, false);
}

void Arrows::OnDestroy() {
    // The tween moves the camera's object, not this one, so it is ended here explicitly.
    if (m_MotionTween) m_MotionTween->Kill();
}
