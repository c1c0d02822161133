/*
 * Compares the object's x with that of the previous frame and mirrors the sprite when it has
 * dropped.
 */
#include "production/Views/WalkFacing.h"

#include <cmath>

#include "platform/engine/GameObject.h"

// Keeps the first frame from counting the distance from x = 0 as a step.
void WalkFacing::Start() { m_LastX = GetGameObject()->GetPosition().x; }

void WalkFacing::LateUpdate() {
    const float x = GetGameObject()->GetPosition().x;
    // Standing still keeps the last direction.
    if (ui::SpriteRenderer* look = sprite.Get(); look && std::fabs(x - m_LastX) > 1e-4f) look->flipX = x < m_LastX;
    m_LastX = x;
}
