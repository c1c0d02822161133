/*
 * Runs the countdown of a barrier's removal and keeps its bar, remaining time and hard currency
 * price current. SetValues stores the price source and starts a tween whose value is the seconds
 * passed; its throttled callback refreshes time and price. Taps and the end of the wait leave as
 * events, and AdsSkip either restarts the tween further on or reports completion. Deactivate stops
 * the tween and the currency subscription.
 */
#include "world/Blockers/BlockWaitState.h"

#include <cmath>
#include <limits>

#include "core/DebugExtension.h"
#include "core/TextLib.h"
#include "production/Interfaces/IHardCurrencyController.h"
#include "core/Hollin/Beans.h"

void BlockWaitState::Bind() {
    // Both SetValues and Activate come here; without the flag a second listener would raise the
    // event twice for one tap.
    if (m_Bound) return;
    m_Bound = true;
    if (ui::Button* b = ads_button.Get()) b->onClick.AddListener([this] { OnAdsSkip.Invoke(); });
    if (ui::Button* b = hc_button.Get()) b->onClick.AddListener([this] { OnHardBuy.Invoke(); });
}

void BlockWaitState::SetValues(int adsActivations, float timePassed, float totalTime, PriceSource getPrice) {
    Bind();
    m_GetPrice = std::move(getPrice);
    m_AdsActivationsLeft = adsActivations;
    // A new source always shows its price, even one equal to the last.
    m_LastPrice = -1;
    SetPrice();
    ValidateButton();
    ResetTween(timePassed, totalTime);
}

void BlockWaitState::Activate() {
    Bind();
    GetGameObject()->SetActive(true);
    // A change in the player's hard currency can alter whether the price is affordable while the
    // price itself stands still.
    if (auto* hard = Hollin::Beans::Find<IHardCurrencyController>())
        m_HardChanged = hard->AfterChangeValueEvent().Subscribe([this](const auto&) { ValidatePrice(); });
}

void BlockWaitState::Deactivate() {
    m_HardChanged.Reset();
    KillTween();
    GetGameObject()->SetActive(false);
}

void BlockWaitState::KillTween() {
    if (m_TimeTween) m_TimeTween->Kill();
    m_TimeTween.reset();
}

void BlockWaitState::ShowTime(float passed) {
    // With 900 of 3600 seconds passed the bar is a quarter full and the label shows 2700 seconds;
    // a total of 0 gives a full bar instead of a division by zero.
    if (ui::Image* bar = filler.Get()) bar->SetFillAmount(m_TotalTime > 0 ? passed / m_TotalTime : 1.0f);
    if (ui::Text* label = time_lbl.Get()) label->SetText(TextLib::ToDaysTime(std::max(0.0f, m_TotalTime - passed), true));
}

void BlockWaitState::ResetTween(float passed, float total) {
    KillTween();
    m_PassedTime = passed;
    m_TotalTime = total;
    ShowTime(passed);
    m_LastTime = 0;
    m_LastPrice = 0;
    engine::Ref<BlockWaitState> self(this);
    // The range and the duration are both total less passed, so with linear easing the value
    // advances one per second and can be read as time passed.
    m_TimeTween = tween::Tween::Float(passed, total, std::max(0.0f, total - passed), [self](float value) {
                      if (self) self->TweenCallback(value);
                  })
                      ->SetEase(tween::Ease::Linear)
                      ->OnComplete([self] {
                          // False marks a wait that ran out by itself; AdsSkip sends true.
                          if (self) self->OnTimeCompleted.Invoke(false);
                      });
    m_TimeTween->SetTarget(this);
}

void BlockWaitState::TweenCallback(float value) {
    if (value - m_LastTime < m_UpdatePeriod) return;
    m_LastTime = m_PassedTime = value;
    ShowTime(value);
    SetPrice();
}

void BlockWaitState::SetPrice() {
    if (!m_GetPrice) {
        DebugExtension::LogErrorMethod(*this, "price == null");
        return;
    }
    const double price = m_GetPrice();
    // No nonzero difference is below the smallest positive double, so only an exactly equal price
    // returns here.
    if (std::abs(price - m_LastPrice) < std::numeric_limits<double>::denorm_min()) return;
    m_LastPrice = price;
    m_Price = BigIntegerWrapper(price);
    ValidatePrice();
    if (ui::Text* label = hc_lbl.Get()) label->SetText(m_Price.ToShortValue());
}

void BlockWaitState::ValidatePrice() {
    auto* hard = Hollin::Beans::Find<IHardCurrencyController>();
    m_Affordable = hard && hard->CanBuy(m_Price);
    if (ui::Image* back = hc_button_back.Get()) back->sprite = m_Affordable ? sprt_good : sprt_bad;
    if (engine::GameObject* shadow = hc_shadow.Get()) shadow->SetActive(!m_Affordable);
}

void BlockWaitState::ValidateButton() {
    const bool left = m_AdsActivationsLeft > 0;
    if (ui::Image* back = ads_button_back.Get()) back->sprite = left ? sprt_good : sprt_bad;
    // Set again a moment later: the button's own look may overwrite it while it appears.
    if (m_ButtonDelay) m_ButtonDelay->Kill();
    engine::Ref<BlockWaitState> self(this);
    m_ButtonDelay = tween::Tween::DelayedCall(
        0.1f,
        [self] {
            // The count is read when the call fires, not when it was scheduled.
            if (!self) return;
            if (ui::Image* back = self->ads_button_back.Get()) back->sprite = self->m_AdsActivationsLeft > 0 ? self->sprt_good : self->sprt_bad;
        },
        true);
    m_ButtonDelay->SetTarget(this);
    if (ui::Button* b = ads_button.Get()) b->GetGameObject()->SetActive(left);
}

void BlockWaitState::AdsSkip(int adsActivationsLeft, float skipValue) {
    // At 1500 of 3600 seconds a skip of 1800 restarts the countdown at 3300; at 1800 it reaches
    // 3600 exactly and completes.
    if (m_TotalTime <= m_PassedTime + skipValue) {
        OnTimeCompleted.Invoke(true);
        return;
    }
    m_AdsActivationsLeft = adsActivationsLeft;
    ValidateButton();
    ResetTween(m_PassedTime + skipValue, m_TotalTime);
}
