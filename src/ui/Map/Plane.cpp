/*
 * Starts the flight state and, while it plays, sets the plane's height each frame from the state's
 * time.
 */
#include "ui/Map/Plane.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void Plane::StartAnimantion() {
    ui::Animator* animator = planeAnim.Get();
    if (!animator || !animator->HasState(kFlightState)) {
        engine::Debug::LogWarning("Plane >> no flight state \"Plane\" on " + GetGameObject()->GetName());
        return;
    }
    // A restart in mid-flight keeps the first resting place; otherwise the raised height would
    // become the new one.
    if (!m_Flying) m_Rest = GetGameObject()->localPosition;
    m_Flying = true;
    animator->Play(kFlightState);
}

void Plane::LateUpdate() {
    if (!m_Flying) return;
    const ui::Animator* animator = planeAnim.Get();
    engine::GameObject* object = GetGameObject();
    const ui::AnimatorStateInfo state = animator ? animator->GetCurrentAnimatorStateInfo() : ui::AnimatorStateInfo{};
    // Out of the flight (another state, or no animator any more): back to its place.
    m_Flying = state.IsName(kFlightState);
    // With a lift of 8, normalizedTime 0.25 gives +8, 0.5 about 0 and 0.75 gives -8.
    const float offset = m_Flying ? m_Lift * std::sin(state.normalizedTime * 2 * 3.14159265f) : 0.0f;
    object->localPosition = {m_Rest.x, m_Rest.y + offset, m_Rest.z};
}
