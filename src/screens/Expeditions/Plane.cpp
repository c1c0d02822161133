/*
 * Sways the plane round its resting place while the flight state plays; StartAnimantion starts the
 * state, and LateUpdate reads its progress and moves the rectangle.
 */
#include "screens/Expeditions/Plane.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"

void Plane::StartAnimantion() {
    if (!planeAnim || !planeAnim->HasState(kFlyState)) {
        engine::Debug::LogWarning("Plane >> no flight state \"Plane\" on " + GetGameObject()->GetName());
        return;
    }
    planeAnim->Play(kFlyState);
}

void Plane::LateUpdate() {
    auto* rect = GetGameObject()->GetComponent<ui::RectTransform>();
    if (!rect || !planeAnim) return;
    if (!m_HasHome) {
        // Taken once, before the first offset is added. Later positions are built from it, so the
        // sway does not add up into a drift.
        m_Home = rect->GetAnchoredPosition();
        m_HasHome = true;
    }
    const ui::AnimatorStateInfo state = planeAnim->GetCurrentAnimatorStateInfo();
    if (!state.IsName(kFlyState)) {
        m_Offset = {};
    } else {
        // A figure of eight: once across and twice up and down in every loop of the state.
        const float turn = 2 * std::numbers::pi_v<float> * (state.normalizedTime - std::floor(state.normalizedTime));
        // A normalizedTime of 2.25 leaves 0.25 of a loop, a quarter turn, which gives an offset of
        // (40, 0).
        m_Offset = {kSwayX * std::sin(turn), kSwayY * std::sin(2 * turn)};
    }
    rect->SetAnchoredPosition(m_Home + m_Offset);
}
