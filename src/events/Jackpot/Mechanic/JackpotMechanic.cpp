/*
 * Runs the button's cycle as a chain of callbacks: each step hands the next one to a timer, a
 * condition, the button or a window. The main timer serves twice, first for the wait and then for
 * the time on show, so arming it for one replaces the other. After a hide the extra timer calls
 * the owner's start callback; the cycle does not restart itself. A tap sets m_ReadyToCollect, and
 * CollectReward uses it up. The callbacks given out here test m_Life before they touch the
 * mechanic.
 */
#include "events/Jackpot/Mechanic/JackpotMechanic.h"

#include "platform/engine/Log.h"

namespace Jackpot::JackpotMechanic::Runtime {

JackpotMechanic::JackpotMechanic(Parts parts)
    : m_TimerHolder(std::move(parts.timerHolder)),
      m_ExtraTimerHolder(std::move(parts.extraTimerHolder)),
      m_ButtonManager(parts.buttonManager),
      m_WindowManager(std::move(parts.windowManager)),
      m_RewardHolder(std::move(parts.rewardHolder)),
      m_RewardCollector(std::move(parts.rewardCollector)),
      m_Config(std::move(parts.config)),
      m_StateCheckers(std::move(parts.stateCheckers)),
      m_SendAnalytic(std::move(parts.sendAnalytic)),
      m_СompleteWaitingTimer(std::move(parts.completeWaitingTimer)),
      m_RewardAnimation(std::move(parts.rewardAnimation)),
      m_StartMechanic(std::move(parts.startMechanic)),
      m_IsParty(parts.isParty) {
    if (m_WindowManager) m_WindowManager->Init(nullptr, Guard(&JackpotMechanic::CollectReward));
}

// The weak pointer is tested before the raw `this` is used. A strong pointer in its place would
// keep m_Life alive, and the test would always pass.
JackpotMechanic::Action JackpotMechanic::Guard(void (JackpotMechanic::*method)()) {
    return [life = std::weak_ptr<int>(m_Life), this, method] {
        if (life.lock()) (this->*method)();
    };
}

void JackpotMechanic::Init() {
    if (m_ButtonManager) m_ButtonManager->HideButton(m_IsParty);
}

void JackpotMechanic::Start() {
    engine::Debug::Log("Jackpot >>> start faze");
    SetDefaultState();
    if (m_TimerHolder && m_Config) m_TimerHolder->Init(Guard(&JackpotMechanic::CompleteWaitingTimer), m_Config->TimeToStart());
}

void JackpotMechanic::Stop() {
    if (m_TimerHolder) m_TimerHolder->Stop();
}

void JackpotMechanic::SetDefaultState() {
    if (m_RewardHolder) m_RewardHolder->ResetReward();
    m_ReadyToCollect = false;
    if (m_ButtonManager) {
        m_ButtonManager->SetInteractable(false);
        m_ButtonManager->Init(Guard(&JackpotMechanic::ClickJackpotButton));
    }
}

void JackpotMechanic::InitWindowManager() {
    if (!m_WindowManager) return;
    // Until a tap rewires it, a closing window calls the owner's start callback directly, without
    // the delay that HideAndRestart puts before it.
    m_WindowManager->Init(
        [life = std::weak_ptr<int>(m_Life), this] {
            if (life.lock() && m_StartMechanic) m_StartMechanic();
        },
        Guard(&JackpotMechanic::CollectReward));
}

void JackpotMechanic::CompleteWaitingTimer() {
    engine::Debug::Log("Jackpot >>> complete wait phase");
    InitWindowManager();
    if (m_ButtonManager) m_ButtonManager->Init(Guard(&JackpotMechanic::ClickJackpotButton));
    // The conditions report later changes through ToShowButton; the direct call below covers the
    // case where they already hold now.
    for (auto& checker : m_StateCheckers)
        if (checker) checker->Init(Guard(&JackpotMechanic::ToShowButton));
    ToShowButton();
}

void JackpotMechanic::ForceShow() {
    // The conditions are switched off first, or a later change could run ToShowButton and hide the
    // button that was forced to show.
    for (auto& checker : m_StateCheckers)
        if (checker) checker->Off();
    InitWindowManager();
    if (m_ButtonManager) m_ButtonManager->Init(Guard(&JackpotMechanic::ClickJackpotButton));
    ShowNow();
}

void JackpotMechanic::ToShowButton() {
    for (auto& checker : m_StateCheckers) {
        // A null entry counts as a failed condition, while an empty list passes. On failure the
        // conditions stay registered, so their next change tries again.
        if (checker && checker->ValidateState()) continue;
        engine::Debug::Log("Jackpot >>> Fail validate state checkers ");
        if (m_ButtonManager) {
            m_ButtonManager->SetInteractable(false);
            m_ButtonManager->HideButton(m_IsParty);
        }
        return;
    }
    engine::Debug::Log("Jackpot >>> Successful validate state checkers ");
    // Once the button shows, the conditions no longer matter: it stays for its full time even if
    // one of them stops holding.
    for (auto& checker : m_StateCheckers)
        if (checker) checker->Off();
    ShowNow();
}

void JackpotMechanic::ShowNow() {
    // The amount follows the income of the moment the button shows.
    if (m_RewardHolder) m_RewardHolder->ResetReward();
    // Must follow the reset above, so that the window and the later claim refer to the same newly
    // computed reward.
    if (m_WindowManager) m_WindowManager->InitReward(m_RewardHolder ? m_RewardHolder->GetReward() : nullptr, m_RewardAnimation);
    if (m_ButtonManager) {
        m_ButtonManager->ShowButton(m_IsParty);
        m_ButtonManager->SetInteractable(true);
    }
    StartShowingTimer();
}

void JackpotMechanic::StartShowingTimer() {
    if (m_TimerHolder && m_Config) m_TimerHolder->Init(Guard(&JackpotMechanic::HideAndRestart), m_Config->TimeWait());
}

// Reached when the time on show runs out, or when the window closes after a tap. The range {1, 1}
// makes the delay one second.
void JackpotMechanic::HideAndRestart() {
    if (m_ButtonManager) m_ButtonManager->HideButton(m_IsParty);
    if (!m_ExtraTimerHolder) return;
    m_ExtraTimerHolder->Init(
        [life = std::weak_ptr<int>(m_Life), this] {
            if (life.lock() && m_StartMechanic) m_StartMechanic();
        },
        m_EnableTime);
}

void JackpotMechanic::ClickJackpotButton() {
    m_ReadyToCollect = true;
    // An open offer no longer times out.
    if (m_TimerHolder) m_TimerHolder->Stop();
    // Rewired before the window opens, so that closing it hides the button and schedules the next
    // cycle.
    if (m_WindowManager) m_WindowManager->Init(Guard(&JackpotMechanic::HideAndRestart), Guard(&JackpotMechanic::CollectReward));
    if (m_ExtraTimerHolder) m_ExtraTimerHolder->Stop();
    if (m_WindowManager) m_WindowManager->ShowWindow();
    // Takes the click handler away while the offer is open; SetDefaultState, CompleteWaitingTimer
    // or ForceShow puts it back.
    if (m_ButtonManager) m_ButtonManager->Init(nullptr);
}

void JackpotMechanic::CollectReward() {
    // One claim per opening of the window by the button.
    if (!m_ReadyToCollect) return;
    // Cleared before the collector is asked, so a second claim made while its answer is pending
    // returns early. A failed collection does not set it again.
    m_ReadyToCollect = false;
    if (!m_RewardCollector) return;
    m_RewardCollector->CollectReward([life = std::weak_ptr<int>(m_Life), this](bool success) {
        if (!life.lock()) return;
        if (m_ButtonManager) m_ButtonManager->SetInteractable(false);
        if (!success) return;
        if (m_WindowManager)
            m_WindowManager->ShowRewardWindow([life, this] {
                if (life.lock() && m_ButtonManager) m_ButtonManager->HideFunnyButton(m_IsParty);
            });
        if (m_SendAnalytic) m_SendAnalytic();
    });
}

}  // namespace Jackpot::JackpotMechanic::Runtime
