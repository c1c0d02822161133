/*
 * Converts between the camera's distance from the board and the size at which the board is drawn,
 * in both directions.
 */
#include "ui/Camera/ZoomCamera.h"

#include <algorithm>
#include <cmath>

namespace {
// A camera on the board's plane would see it infinitely large.
constexpr float kMinDistance = 0.01f;

float LossyScale(const engine::GameObject* object) {
    float scale = 1;
    for (const engine::GameObject* g = object; g; g = g->GetParent()) scale *= g->localScale.x;
    return scale;
}
}  // namespace

float ZoomCamera::Scale() const {
    const float boardZ = m_Board ? m_Board->localPosition.z : 0.0f;
    const float distance = std::fabs(boardZ - GetGameObject()->localPosition.z);
    // A focal length of 900 at distance 450 gives a scale of 2.
    return m_FocalLength / std::max(distance, kMinDistance);
}

engine::Vector3 ZoomCamera::ScreenToWorldPoint(engine::Vector2 screen, float depth) const {
    const engine::Vector3 camera = GetGameObject()->localPosition;
    engine::Vector2 centre{};
    float canvasScale = 1;
    if (m_View) {
        const engine::Vector3 p = m_View->GetPosition();
        centre = {p.x, p.y};
        // Starts at the parent because the view's own scale is the zoom, which depth already
        // accounts for.
        canvasScale = LossyScale(m_View->GetParent());
    }
    if (canvasScale == 0) canvasScale = 1;
    // The inverse of Scale: depth 450, focal length 900 and canvas scale 1 give 0.5, so 100 screen
    // units from the centre are 50 world units.
    const float k = depth / m_FocalLength / canvasScale;
    return {camera.x + (screen.x - centre.x) * k, camera.y + (screen.y - centre.y) * k, camera.z + depth};
}

void ZoomCamera::Apply() {
    if (!m_View) return;
    const float scale = Scale();
    m_View->localScale = {scale, scale, 1};
}
