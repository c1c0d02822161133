/*
 * Moves rect_to_hide between a spot left of the panel and a spot taken from right_rect's size.
 * Init parks it out of view and binds both buttons. Taps and direct calls all end in Slide, which
 * keeps the running sequence in current_tween so that the next slide or OnDestroy can kill it.
 */
#include "ui/Prestige/PrestigePanel.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

// A panel 300 wide gives {-300, 0}; without a RectTransform the result is the origin.
ui::Vector2 PrestigePanel::HiddenPosition() const {
    auto* own = GetGameObject()->GetComponent<ui::RectTransform>();
    return {own ? -own->GetSize().x : 0.0f, 0};
}

void PrestigePanel::Init() {
    if (rect_to_hide) rect_to_hide->SetAnchoredPosition(HiddenPosition());
    if (prestigeOpenButton) m_Open = prestigeOpenButton->onClick.Subscribe([this] { ShowPrestige(); });
    if (closeButtoncloseButton) m_Close = closeButtoncloseButton->onClick.Subscribe([this] { HidePrestige(); });
}

tween::TweenPtr PrestigePanel::Slide(ui::Vector2 to, float duration, tween::Ease ease) {
    // Killed before the new tween exists, or two sequences would write the same anchored position.
    if (current_tween) current_tween->Kill(false);
    // The lambdas hold their own Ref and test it on each call, so they reach the body without
    // going through the panel.
    engine::Ref<ui::RectTransform> body = rect_to_hide;
    auto move = tween::Tween::To<ui::Vector2>([body] { return body ? body->GetAnchoredPosition() : ui::Vector2{}; },
                                              [body](ui::Vector2 v) {
                                                  if (body) body->SetAnchoredPosition(v);
                                              },
                                              to, duration);
    move->SetEase(ease);
    auto sequence = tween::Sequence::Create()->Append(move);
    sequence->SetTarget(this);
    current_tween = sequence;
    return sequence;
}

tween::TweenPtr PrestigePanel::ShowPrestigeTween() {
    const ui::Vector2 size = right_rect ? right_rect->GetSize() : ui::Vector2{};
    return Slide({size.x, size.y}, m_ShowTime, tween::Ease::OutBounce);
}

tween::TweenPtr PrestigePanel::HidePrestigeTween() { return Slide(HiddenPosition(), m_HideTime, tween::Ease::Linear); }

void PrestigePanel::ShowPrestige() { ShowPrestigeTween(); }

void PrestigePanel::HidePrestige() { HidePrestigeTween(); }

void PrestigePanel::OnDestroy() {
    if (current_tween) current_tween->Kill(false);
}
