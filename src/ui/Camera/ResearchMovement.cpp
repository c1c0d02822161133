/*
 * Lends the zoom camera to the lab: opening saves the camera's place, and closing restores it
 * after noting the lab's own.
 */
#include "ui/Camera/ResearchMovement.h"

#include <algorithm>

void ResearchMovement::OnEnable() {
    if (ZoomCamera* camera = m_ZoomCamera.Get()) {
        engine::Vector3& place = camera->GetGameObject()->localPosition;
        m_CameraStartPosition = place;
        // A zero vector means no earlier visit, so the first opening keeps the camera's current
        // depth, clamped below.
        if (!(m_CameraLastPosition == engine::Vector3{})) place = m_CameraLastPosition;
        place = {0, 0, std::clamp(place.z, m_LimitMaxZoom.lower, m_LimitMaxZoom.upper)};
        camera->Apply();
    }
    UpdateZoomFactor();
    UpdateLimits();
}

void ResearchMovement::OnDisable() {
    if (ZoomCamera* camera = m_ZoomCamera.Get()) {
        m_CameraLastPosition = camera->GetGameObject()->localPosition;
        camera->GetGameObject()->localPosition = m_CameraStartPosition;
        camera->Apply();
    }
    ResetMove();
}
