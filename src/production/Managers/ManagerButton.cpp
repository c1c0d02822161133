/*
 * Switches the button between a ready part and a countdown part, and runs the countdown as a tween
 * over the remaining seconds. SetReady and SetActivated stop the old tween before they show the
 * new state, so two countdowns never write to the same text.
 */
#include "production/Managers/ManagerButton.h"

#include "core/TextLib.h"

void ManagerButton::Start() { Bind(); }

// Also on the first state shown: a button hidden from the start runs its Start only once it
// is shown, a frame late.
void ManagerButton::Bind() {
    if (m_Bound) return;
    auto* button = btn.Get();
    if (!button) return;
    // Set after the button was found, so a missing reference lets a later call try again.
    m_Bound = true;
    // The listener checks this reference because it can be called after the component is gone.
    engine::Ref<ManagerButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnActivated.Invoke();
    });
}

void ManagerButton::SetReady(const std::string& type_sprt) {
    Bind();
    StopCountdown();
    if (auto* image = img_type1.Get()) image->sprite = type_sprt;
    timer_state = TimerState::Ready;
    if (auto* part = ready_part.Get()) part->SetActive(true);
    if (auto* part = activated_part.Get()) part->SetActive(false);
}

void ManagerButton::SetActivated(const std::string& type_sprt, TimerState state, float base_time_, float time_left) {
    Bind();
    timer_state = state;
    base_time = base_time_;
    StopCountdown();
    if (auto* part = ready_part.Get()) part->SetActive(false);
    if (auto* part = activated_part.Get()) part->SetActive(true);
    if (auto* image = img_type2.Get()) image->sprite = type_sprt;
    if (time_left < 0) time_left = 0;
    if (auto* text = m_Time.Get()) text->color = state == TimerState::Cooldown ? cd_color : active_color;
    // TimerTick leaves the fill alone outside the active phase, so a rest has to empty it here.
    if (state == TimerState::Cooldown)
        if (auto* fill = img_fill.Get()) fill->SetFillAmount(0);
    // Shows the first value at once instead of waiting for the tween.
    TimerTick(time_left);
    if (time_left <= 0) return;
    engine::Ref<ManagerButton> self(this);
    // Value and duration match, so the value is the seconds left: 12 of 30 fill 0.4.
    time_tween = tween::Tween::Float(time_left, 0, time_left, [self](float value) {
                     if (self) self->TimerTick(value);
                 })
                     ->SetEase(tween::Ease::Linear)
                     ->SetTarget(this);
}

void ManagerButton::TimerTick(float value) {
    if (auto* text = m_Time.Get()) text->SetText(TextLib::ToHoursTime(value, true));
    if (timer_state != TimerState::Active) return;
    // A phase without a length (no stored countdown yet) shows an empty dial, not a division by zero.
    const float fill = base_time > 0 ? value / base_time : 0.0f;
    if (auto* image = img_fill.Get()) image->SetFillAmount(fill);
}

void ManagerButton::StopCountdown() {
    if (time_tween) {
        time_tween->Kill();
        time_tween.reset();
    }
}
