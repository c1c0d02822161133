/*
 * Starts the mole's clips through animator triggers and works out their scale and turn in
 * LateUpdate. m_WasHide lets a hide start only once until the next Show. The callback of a hide
 * waits in m_CompleteCallback until the CompleteHide event arrives.
 */
#include "screens/Jackpot/MoleAnimationController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

void MoleAnimationController::Show() {
    ui::Animator* animator = m_Animator.Get();
    if (animator) animator->ResetTrigger(HideTrigger);
    if (!m_WasHide) return;
    m_WasHide = false;
    if (animator) animator->SetTrigger(ResetTrigger);
}

void MoleAnimationController::Hide(std::function<void()> callback) { StartHide(HideTrigger, std::move(callback)); }

void MoleAnimationController::HideFunny(std::function<void()> callback) { StartHide(FunnyHideTrigger, std::move(callback)); }

void MoleAnimationController::StartHide(const char* trigger, std::function<void()> callback) {
    ui::Animator* animator = m_Animator.Get();
    // A reset still pending from Show could bring the mole back after the hide, so it is withdrawn
    // first.
    if (animator) animator->ResetTrigger(ResetTrigger);
    // A mole already hidden only takes the newer callback.
    m_CompleteCallback = std::move(callback);
    if (m_WasHide) return;
    if (animator) animator->SetTrigger(trigger);
    m_WasHide = true;
}

void MoleAnimationController::CompleteHide() {
    // Emptied before the call, so a callback that starts another hide can store its own without
    // losing it.
    auto callback = std::move(m_CompleteCallback);
    m_CompleteCallback = nullptr;
    if (callback) callback();
}

void MoleAnimationController::OnAnimationEvent(const ui::AnimationEvent& event) {
    if (event.functionName == CompleteHideEvent) CompleteHide();
}

void MoleAnimationController::LateUpdate() {
    ui::Animator* animator = m_Animator.Get();
    if (!animator) return;
    const ui::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
    const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    float scale = 1, rotation = 0;
    if (state.IsName(HideTrigger)) {
        scale = 1 - t;
    } else if (state.IsName(FunnyHideTrigger)) {
        // Swells slightly, then shrinks: t = 0.1 gives 1.017, t = 0.5 gives 0.825 with half a turn
        // done, and t = 1 gives 0.
        scale = 1 + 0.3f * t - 1.3f * t * t;
        rotation = 360 * t;
    } else if (state.IsName("Hidden")) {
        scale = 0;
    }
    GetGameObject()->localScale = {std::max(scale, 0.0f), std::max(scale, 0.0f), 1};
    GetGameObject()->localRotation = rotation;
}
