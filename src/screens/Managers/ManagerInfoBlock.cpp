/*
 * Draws the ability part of a card from its settings and keeps the countdown running. SetState,
 * enabling and the recheck after a countdown all go through InitState, which stops the old tweens,
 * fills in the effect and picks the ready or countdown look from the timer. A countdown tween
 * feeds Tick the time left; when it completes, a short delayed call runs InitState again, which
 * moves the block to its next phase. Disabling the block stops both tweens, and enabling it reads
 * the timer anew.
 */
#include "screens/Managers/ManagerInfoBlock.h"

#include "core/CompositeFormat.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "screens/Managers/ManagerTextFormatter.h"

namespace Windows::Managers {

void ManagerInfoBlock::Init(std::function<void()> clickActivateCallback) {
    auto* button = button_activate.Get();
    if (!button) return;
    // Replaces the earlier listeners, so calling Init again doesn't make one tap fire twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(clickActivateCallback));
}

void ManagerInfoBlock::SetState(std::shared_ptr<ManagerViewSettings> settings) {
    m_ViewSettings = std::move(settings);
    InitState();
}

void ManagerInfoBlock::StopTweens() {
    if (m_TimerTween) m_TimerTween->Kill();
    if (m_Recheck) m_Recheck->Kill();
    m_TimerTween.reset();
    m_Recheck.reset();
}

void ManagerInfoBlock::InitState() {
    // Has to come first: a countdown left from the previous state would go on writing its time
    // over the new look.
    StopTweens();
    if (!m_ViewSettings) {
        // Only the look is reset; the texts and sprites stay as they were, so hiding the block is
        // up to the card.
        m_Look = Look::None;
        return;
    }
    const EffectViewConfig& effect = m_ViewSettings->EffectViewConfig();
    if (auto* icon = icon_effect.Get()) icon->sprite = effect.EffectIcon;
    // An empty sprite name keeps the button's present background.
    if (auto* button = button_activate.Get(); button && !effect.EffectButtonBack.empty())
        if (auto* image = button->GetGameObject()->GetComponent<ui::Image>()) image->sprite = effect.EffectButtonBack;
    if (auto* text = lbl_effect.Get()) text->SetText(effect.EffectDescription);
    const IManagerTimer* timer = m_ViewSettings->Timer();
    // A manager without a timer counts as ready. ShowCountdown may therefore rely on the timer
    // being there.
    if (!timer || timer->Ready()) ShowReady();
    else ShowCountdown(timer->Active());
    SetSpecialButton();
}

void ManagerInfoBlock::ShowReady() {
    m_Look = Look::Ready;
    if (auto* button = button_activate.Get()) button->GetGameObject()->SetActive(true);
    if (auto* text = lbl_duration.Get()) {
        text->SetText(ManagerTextFormatter::GetManagerDuration(m_ViewSettings->Info(), m_ManagerDataCalculator, m_ViewSettings->LineKey()));
        text->alignment = ui::TextAlignment::Left;
    }
    if (auto* text = lbl_effect.Get()) text->color = default_color;
    if (auto* slider = timer_slider.Get()) slider->SetActive(false);
}

// Both countdowns look alike but for their colours; a phase already over shows the next one.
void ManagerInfoBlock::ShowCountdown(bool active) {
    const IManagerTimer* timer = m_ViewSettings->Timer();
    const float left = timer->GetTimeLeft();
    if (left <= 0) {
        if (active) return ShowCountdown(false);
        return ShowReady();
    }
    m_Look = active ? Look::Activated : Look::Cooldown;
    if (auto* button = button_activate.Get()) button->GetGameObject()->SetActive(false);
    // The countdown sits on the bar in the plain colour; the description tells an active
    // ability by its colour.
    if (auto* text = lbl_duration.Get()) text->alignment = ui::TextAlignment::Center;
    if (auto* text = lbl_effect.Get()) text->color = active ? activated_color : default_color;
    if (auto* slider = timer_slider.Get()) slider->SetActive(true);
    if (auto* fill = timer_fill.Get()) fill->color = active ? activated_color : cd_timer_color;
    // Sets the label and bar at once, without waiting for the tween's first step.
    Tick(left);
    engine::Ref<ManagerInfoBlock> self(this);
    // Runs from the time left to 0 over that same number of seconds. With linear easing the value
    // stays equal to the seconds left: from 30, it is 20 after 10 seconds.
    m_TimerTween = tween::Tween::Float(left, 0, left, [self](float value) {
                       if (self) self->Tick(value);
                   })
                       ->SetEase(tween::Ease::Linear)
                       ->SetTarget(this)
                       ->OnComplete([self] {
                           if (!self) return;
                           // The delay gives the timer a moment to leave the finished phase;
                           // InitState then chooses the look from what the timer says, not from
                           // what this countdown was.
                           self->m_Recheck = tween::Tween::DelayedCall(kRecheckDelay, [self] {
                                                 if (self) self->InitState();
                                             })->SetTarget(self.Get());
                       });
}

void ManagerInfoBlock::Tick(float timeLeft) {
    // The settings can be gone by the time a tween calls.
    const IManagerTimer* timer = m_ViewSettings ? m_ViewSettings->Timer() : nullptr;
    if (!timer) return;
    std::string text = TextLib::ToHoursTime(timeLeft, true);
    // An active ability shows the bare time; a cooldown puts it into the localized phrase.
    if (!timer->Active()) text = CompositeFormat::Format(TextLocalizer::Localize(m_ReadyKey), {text});
    if (auto* label = lbl_duration.Get()) label->SetText(text);
    // The bar is the complement of the timer's percent: 0.25 fills it to 0.75. It comes from the
    // timer itself, not from timeLeft.
    if (auto* fill = timer_fill.Get()) fill->SetFillAmount(1.0f - timer->GetPercent());
}

void ManagerInfoBlock::SetSpecialButton() {
    auto* special = m_SpecialButton.Get();
    if (!special) return;
    const auto& state = m_ViewSettings->SpecialButtonState();
    // A card without a special state hides the button, and the return below leaves its old
    // listener and sprites alone.
    special->GetGameObject()->SetActive(state.has_value());
    if (!state) return;
    special->onClick.RemoveAllListeners();
    // The closure holds its own callback, so the tap doesn't depend on the settings still being
    // alive.
    special->onClick.AddListener([callback = state->ButtonCallback()] {
        if (callback) callback();
    });
    if (auto* image = special->GetGameObject()->GetComponent<ui::Image>()) image->sprite = state->ButtonBack();
    if (auto* icon = m_IconEquipment.Get()) icon->sprite = state->ButtonIcon();
    if (auto* plus = m_ImagePlus.Get()) plus->SetActive(state->IsShowPlus());
}

}  // namespace Windows::Managers
