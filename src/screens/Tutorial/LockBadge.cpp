#include "screens/Tutorial/LockBadge.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Tutorial {

void LockBadge::Update() {
    if (m_ShakeLeft <= 0 || !m_Lock) return;
    m_ShakeLeft = std::max(0.f, m_ShakeLeft - static_cast<float>(engine::Time::UnscaledDeltaTime()));
    // Three swings that die away.
    const float done = 1 - m_ShakeLeft / kShakeSeconds;
    m_Lock->localRotation = 20.f * (1 - done) * std::sin(done * 3 * 2 * std::numbers::pi_v<float>);
}

void LockBadge::OnDisable() {
    m_ShakeLeft = 0;
    if (m_Lock) m_Lock->localRotation = 0;
}

}  // namespace Tutorial
