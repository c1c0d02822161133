#pragma once
// The elemental offer's button at the HUD's left edge: it waits out of sight, slides in with a
// bounce when the offer comes up, and slides out when tapped (opening the offer) or when the
// offer ends.
#include <functional>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shop/LimitedOffers/ILimitedOfferViews.h"

class SuperOfferButton final : public engine::Component, public ISuperOfferButton {
public:
    static constexpr float kShowTime = 3;
    static constexpr float kHideTime = 0.5f;

    // ---- set in the scene ----
    // Its size is the shown position of the sliding rectangle.
    engine::Ref<ui::RectTransform> right_rect;
    engine::Ref<ui::RectTransform> rect_to_hide;
    engine::Ref<ui::Button> superOfferButton;

    void Init(std::function<void()> onClick) override;
    tween::TweenPtr ShowSuperOffer();
    tween::TweenPtr HideSuperOfferTween();
    void HideSuperOffer() override;
    // Where the sliding rectangle waits: its own width left of the edge.
    engine::Vector2 HiddenPosition() const;

protected:
    void OnDestroy() override;

private:
    tween::TweenPtr current_tween;
    engine::Subscription m_Click;
};

HOLLIN_CLASS(SuperOfferButton, .MonoController().Implements<ISuperOfferButton>());
