/*
 * Counts frame time down from Init and fires when it runs out, unless End comes first.
 */
#include "tutorial/Listeners/CheckTimerListener.h"
#include "platform/engine/Time.h"

namespace Common::Tutorial {

void CheckTimerListener::Init() {
    m_Waiting = true;
    m_Left = m_SecondsToTimer;
}

void CheckTimerListener::End() {
    m_Waiting = false;
    TutorialListener::End();
}

void CheckTimerListener::Update() {
    if (!m_Waiting) return;
    m_Left -= engine::Time::DeltaTime();
    if (m_Left > 1e-9) return;
    // Cleared before Fire, so an Init called from within it can start a new wait.
    m_Waiting = false;
    Fire();
}

}  // namespace Common::Tutorial
