/*
 * Slides a panel between a hidden and a shown anchored position and ties the button's tap to the
 * caller's callback. Init places the panel, starts the slide in and subscribes the tap; a tap runs
 * the callback and then leaves through HideSuperOffer, which the owner can also call. Both
 * directions share current_tween, killed before it is replaced so that two tweens don't pull at
 * the same panel.
 */
#include "screens/Offers/SuperOfferButton.h"

#include "core/Tweens/TweenHelper.h"
#include "platform/tween/Sequence.h"

// The width comes from this object, not from rect_to_hide: a width of 240 gives (-240, 0).
engine::Vector2 SuperOfferButton::HiddenPosition() const {
    auto* own = GetGameObject()->GetComponent<ui::RectTransform>();
    return {own ? -own->GetSizeDelta().x : 0.f, 0};
}

void SuperOfferButton::Init(std::function<void()> onClick) {
    ui::RectTransform* panel = rect_to_hide.Get();
    if (!panel) return;
    if (current_tween) current_tween->Kill();
    panel->SetAnchoredPosition(HiddenPosition());
    current_tween = ShowSuperOffer();
    if (ui::Button* button = superOfferButton.Get())
        m_Click = button->onClick.Subscribe([this, onClick] {
            if (onClick) onClick();
            HideSuperOffer();
        });
}

tween::TweenPtr SuperOfferButton::ShowSuperOffer() {
    ui::RectTransform* panel = rect_to_hide.Get();
    ui::RectTransform* shown = right_rect.Get();
    if (!panel || !shown) return nullptr;
    auto sequence = tween::Sequence::Create();
    sequence->Append(TweenHelper::TweenDOAnchorPos(panel, shown->GetSizeDelta(), kShowTime)->SetEase(tween::Ease::OutBounce));
    sequence->SetTarget(this);
    return sequence;
}

tween::TweenPtr SuperOfferButton::HideSuperOfferTween() {
    ui::RectTransform* panel = rect_to_hide.Get();
    if (!panel) return nullptr;
    auto sequence = tween::Sequence::Create();
    // A straight, quick slide out (the tween library has no flash curve).
    sequence->Append(TweenHelper::TweenDOAnchorPos(panel, HiddenPosition(), kHideTime)->SetEase(tween::Ease::Linear));
    sequence->SetTarget(this);
    return sequence;
}

void SuperOfferButton::HideSuperOffer() {
    if (current_tween) current_tween->Kill();
    // Once the tap is dropped, the button no longer runs the callback while the panel slides out.
    m_Click = {};
    current_tween = HideSuperOfferTween();
}

void SuperOfferButton::OnDestroy() {
    if (current_tween) current_tween->Kill();
    m_Click = {};
}
