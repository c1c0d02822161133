/*
 * Sets up the camera for a location and keeps the arrows in step with its height. Init loads the
 * config, starts the entry glide, hands the limits to CameraMovement and subscribes to scrolling
 * and new mines, both of which lead to CheckArrows. The glide writes the camera's local y and the
 * shake its local x, so the two can run together. Their callbacks hold engine references and test
 * them before use, as the camera may go first.
 */
#include "ui/Camera/CameraController.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "production/IMinesState.h"
#include "production/Locations.h"
#include "core/Hollin/Beans.h"

MasterFSM::OperationStatus CameraController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus CameraController::Initing() {
    Init();
    return MasterFSM::kDone;
}

// Looked up afresh on each call, since either link may be null; the callers here then do nothing.
engine::GameObject* CameraController::CameraObject() const {
    CameraMovement* movement = cameraMovement.Get();
    ui::Camera* camera = movement ? movement->GetCamera() : nullptr;
    return camera ? camera->GetGameObject() : nullptr;
}

void CameraController::Init() {
    // Must come before AfterLocationChanged, which returns without a glide while the config is
    // null.
    if (!cameraConfig) cameraConfig = CameraConfig::Load();
    AfterLocationChanged(Locations::Current());
    CameraMovement* movement = cameraMovement.Get();
    if (movement) {
        movement->SetLimitYMin(cameraConfig->limitYMin);
        movement->SetLimitYMax(cameraConfig->limitYMax);
        m_ScrollSubscription = {};
        m_ScrollSubscription = movement->OnScrollOffset.Subscribe([this](float) { CheckArrows(); });
    }
    // A new shaft may leave more mine below than the arrows knew of.
    if (IMinesState* mines = m_MinesState.Get())
        m_MineAdded = mines->OnMineAdded().Subscribe([this](int) {
            Shake();
            CheckArrows();
        });
    if (Arrows* arrows = arrowsCamera.Get()) arrows->Init(movement);
    // CheckArrows returns early until this is set, so it has to precede the first check below.
    inited = true;
    CheckArrows();
}

void CameraController::LocationChanged(const LocationKey&) {}

void CameraController::AfterLocationChanged(const LocationKey&) {
    engine::Ref<engine::GameObject> object = CameraObject();
    if (!object || !cameraConfig) return;
    // Two glides at once would both write y, so the earlier one stops where it is and the new one
    // starts from that height.
    if (m_EnterTween) m_EnterTween->Kill();
    // Shared between update calls so that each reports just the step since the last: heights 0, 1
    // and 2.5 raise offsets of 1 and 1.5. Those events also refresh the arrows during the glide.
    auto remembered = std::make_shared<float>(object->localPosition.y);
    engine::Ref<CameraMovement> movement = cameraMovement;
    m_EnterTween = tween::Tween::To<float>([object] { return object ? object->localPosition.y : 0.f; },
                                           [object](float y) {
                                               if (object) object->localPosition.y = y;
                                           },
                                           cameraConfig->limitYMax, kEnterGlideSeconds)
                       ->SetTarget(object.Get());
    m_EnterTween->OnUpdate([object, movement, remembered] {
        if (!object) return;
        const float now = object->localPosition.y;
        if (CameraMovement* m = movement.Get()) m->OnScrollOffset.Invoke(now - *remembered);
        *remembered = now;
    });
}

void CameraController::CheckArrows() {
    if (!inited || !cameraConfig) return;
    Arrows* arrows = arrowsCamera.Get();
    engine::GameObject* object = CameraObject();
    if (!arrows || !object) return;
    const IMinesState* mines = m_MinesState.Get();
    const float y = object->localPosition.y;
    // The lower bound comes from the number of mines, not from limitYMin, and counts as 0 mines
    // when there is no mines state. With delta 0.5 and a lowest height of -20, the arrow shows at
    // -19 (-20 < -19.5) and is hidden at -19.6.
    if (ui::Button* down = arrows->ArrowDown()) down->GetGameObject()->SetActive(Arrows::CalculateMin(mines ? mines->MinesCount() : 0) < y - delta);
    // With limitYMax 3 and delta 0.5 the arrow shows at height 2 and is hidden from 2.5 up.
    if (ui::Button* up = arrows->ArrowUp()) up->GetGameObject()->SetActive(y + delta < cameraConfig->limitYMax);
}

// A short sideways tremble, fading out; the camera ends where it stood. The height is left
// alone, so that a drag or the arrows can move the camera meanwhile.
void CameraController::Shake() {
    engine::Ref<engine::GameObject> object = CameraObject();
    if (!object || duradtion <= 0) return;
    // Completing the old shake puts x back at its origin before the next line reads it. Otherwise
    // a shake begun in mid-swing would take a displaced x as its centre, and the camera would
    // drift.
    if (m_ShakeTween) m_ShakeTween->Complete();
    const float originX = object->localPosition.x;
    const float strength = strenth, turns = static_cast<float>(vibrato), phaseShift = randomness * 3.14159265f / 180.f;
    const bool fade = fadeOut, snap = snapping;
    m_ShakeTween = tween::Tween::Float(0, 1, duradtion, [object, originX, strength, turns, phaseShift, fade, snap](float t) {
                       if (!object) return;
                       const float amplitude = strength * (fade ? 1 - t : 1);
                       // The angle named randomness is a fixed phase in degrees. With 90, strength
                       // 0.15 and 12 turns, the swing starts at its full 0.15 and, with the fade,
                       // reaches 0.075 at t = 0.5.
                       float x = std::sin(t * turns * 2 * 3.14159265f + phaseShift) * amplitude;
                       if (snap) x = std::round(x);
                       object->localPosition.x = originX + x;
                   })
                       ->SetTarget(object.Get());
    m_ShakeTween->OnComplete([object, originX] {
        if (object) object->localPosition.x = originX;
    });
}

void CameraController::OnDestroy() {
    if (m_EnterTween) m_EnterTween->Kill();
    if (m_ShakeTween) m_ShakeTween->Kill();
}
