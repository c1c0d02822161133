/*
 * Shows a countdown as a bar and a label, both driven by a single tween that SetPercent restarts
 * from the timer it is given. When nothing is left, or the tween completes, the label turns to the
 * inactive text. SetPercent may come before or after Start, and the callbacks hold a Ref that they
 * test before touching the button.
 */
#include "screens/Ads/SpeedUpButton.h"

#include <limits>

#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweener.h"

void SpeedUpButton::Start() {
    // m_Bound keeps a second Start from adding a second listener, which would raise the click
    // event twice for one tap.
    if (ui::Button* b = button.Get(); b && !m_Bound) {
        m_Bound = true;
        engine::Ref<SpeedUpButton> self(this);
        b->onClick.AddListener([self] {
            if (self) self->m_OnClick.Invoke();
        });
    }
    // A tween already present means SetPercent came first and the bar is running. Otherwise the
    // stored values are painted, which without a timer gives the inactive look.
    if (!m_TimeTween) SetPercent(m_Timer ? &*m_Timer : nullptr, m_MaxValue);
}

void SpeedUpButton::OnDestroy() {
    if (m_TimeTween) m_TimeTween->Kill();
    m_TimeTween.reset();
}

void SpeedUpButton::ShowInactive() {
    if (ui::Text* label = m_Label.Get()) label->SetText(TextLocalizer::Localize(inactive_str));
}

void SpeedUpButton::SetPercent(const RefTimer* timer, float maxValue) {
    // The copy is built before it is assigned, which matters when Start passes a pointer into
    // m_Timer itself.
    m_Timer = timer ? std::optional<RefTimer>(*timer) : std::nullopt;
    // A cap of zero or less becomes 1, so the divisions by it stay defined.
    m_MaxValue = maxValue > 0 ? maxValue : 1;
    const float left = TimeLeft();
    if (m_TimeTween) m_TimeTween->Kill();
    m_TimeTween.reset();
    ui::Image* fill = mask.Get();
    // With 30 left and a cap of 120 the bar starts at 0.25.
    if (fill) fill->SetFillAmount(left / m_MaxValue);
    // This limit is the smallest normal positive float, so in effect the test catches zero and
    // negative times.
    if (left < std::numeric_limits<float>::min()) {
        if (fill) fill->SetFillAmount(0);
        ShowInactive();
        return;
    }
    engine::Ref<SpeedUpButton> self(this);
    m_TimeTween = tween::Tween::Float(left, 0, left,
                                      [self](float value) {
                                          if (!self) return;
                                          if (ui::Image* bar = self->mask.Get()) bar->SetFillAmount(value / self->m_MaxValue);
                                          // The label asks the timer itself, not the tweened
                                          // value, so it shows the real time left.
                                          if (ui::Text* label = self->m_Label.Get()) label->SetText(TextLib::ToDaysTime(self->TimeLeft(), true));
                                      })
                      ->SetTarget(this)
                      ->OnComplete([self] {
                          if (self) self->ShowInactive();
                      });
}
