/*
 * Drives the interstitial pop-up through two phases, countdown and collecting. AtShow resets it to
 * the countdown, whose end runs the same action as the start button. SetRewardMode then stops the
 * timer and swaps in the collect button with its callback. It has to be called after showing,
 * because AtShow clears that callback and hides the button again.
 */
#include "screens/Ads/InterstitialWindow.h"

#include <fmt/format.h>

#include "core/CompositeFormat.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "progression/Boosters/BoosterValue.h"

void InterstitialWindow::AtInit() {
    engine::Ref<InterstitialWindow> self(this);
    // Listeners are attached once and look up the stored function at click time, so SetAction and
    // SetRewardMode can replace it without touching the buttons.
    if (ui::Button* start = m_Button.Get())
        start->onClick.AddListener([self] {
            if (self && self->m_Action) self->m_Action();
        });
    if (ui::Button* collect = m_GetRewardButton.Get())
        collect->onClick.AddListener([self] {
            if (self && self->m_GetReward) self->m_GetReward();
        });
}

void InterstitialWindow::AtShow() {
    GetGameObject()->SetActive(true);
    if (m_TimerText) m_TimerText->GetGameObject()->SetActive(true);
    if (m_Button) m_Button->GetGameObject()->SetActive(true);
    if (m_GetRewardButton) m_GetRewardButton->GetGameObject()->SetActive(false);
    m_GetReward = nullptr;
    engine::Ref<InterstitialWindow> self(this);
    m_Timer.SetTimer(
        0, kCountdownSeconds,
        [self] {
            if (self) self->RefreshTimerText();
        },
        [self] {
            if (!self) return;
            self->RefreshTimerText();
            if (self->m_Action) self->m_Action();
        });
    // Writes the full five seconds at once, without waiting for the timer's first tick.
    RefreshTimerText();
}

void InterstitialWindow::RefreshTimerText() {
    // The clamp keeps a timer that has run slightly past its end from showing a negative time.
    if (ui::Text* text = m_TimerText.Get())
        text->SetText(fmt::format(m_TimeFormat, TextLocalizer::Localize(m_VideoStartInKey), TextLib::ToDaysTime(std::max(0.0f, m_Timer.TimeLeft()))));
}

void InterstitialWindow::SetReward(const BoosterConfig& config) {
    if (ui::Image* image = m_BoosterImage.Get()) image->sprite = config.Icon();
    if (ui::Text* info = m_BoosterInfoText.Get())
        info->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_PerTextKey), {ToString(config.Value()), TextLib::ToDaysTime(config.Time())}));
}

void InterstitialWindow::SetRewardMode(std::function<void()> getReward) {
    // Stopped first, so the countdown cannot run out and start the video action while the reward
    // waits.
    m_Timer.KillTimer();
    if (m_TimerText) m_TimerText->GetGameObject()->SetActive(false);
    if (m_Button) m_Button->GetGameObject()->SetActive(false);
    if (m_GetRewardButton) m_GetRewardButton->GetGameObject()->SetActive(true);
    m_GetReward = std::move(getReward);
}

void InterstitialWindow::AtClose() {
    m_Timer.KillTimer();
    GetGameObject()->SetActive(false);
    // Raised last, when the timer is stopped and the object inactive, so listeners find the window
    // already down.
    m_OnWindowClosed.Invoke();
}
