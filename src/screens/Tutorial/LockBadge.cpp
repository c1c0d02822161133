/*
 * Turns a tap on the lock into a countdown that Update plays as a swing of m_Lock, while the hint,
 * if one is set, goes out as a toast.
 */
#include "screens/Tutorial/LockBadge.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "core/TextLocalizer.h"
#include "ui/Hud/MessageToast.h"

namespace Tutorial {

void LockBadge::OnPointerClick(ui::PointerEventData&) {
    m_ShakeLeft = kShakeSeconds;
    if (!m_HintKey.empty()) MessageToast::ShowText(TextLocalizer::Localize(m_HintKey));
}

void LockBadge::Update() {
    if (m_ShakeLeft <= 0 || !m_Lock) return;
    m_ShakeLeft = std::max(0.f, m_ShakeLeft - static_cast<float>(engine::Time::UnscaledDeltaTime()));
    // Three swings that die away.
    const float done = 1 - m_ShakeLeft / kShakeSeconds;
    // With done at 1/12 the sine is at its first peak and the angle is about 18.3; with done at 1
    // it is back at 0.
    m_Lock->localRotation = 20.f * (1 - done) * std::sin(done * 3 * 2 * std::numbers::pi_v<float>);
}

void LockBadge::OnDisable() {
    m_ShakeLeft = 0;
    if (m_Lock) m_Lock->localRotation = 0;
}

}  // namespace Tutorial
