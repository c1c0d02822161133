#pragma once
// The prestige side panel of the map screen: its body slides in from the left edge with a
// bounce and slides out again. A new slide cuts the running one off where it is.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

class PrestigePanel : public engine::Component {
public:
    static constexpr float m_ShowTime = 2.0f;
    static constexpr float m_HideTime = 0.5f;

    // ---- set in the scene ----
    // Its size is where the body slides to.
    engine::Ref<ui::RectTransform> right_rect;
    engine::Ref<ui::RectTransform> rect_to_hide;
    engine::Ref<ui::Button> prestigeOpenButton;
    engine::Ref<ui::Button> closeButtoncloseButton;

    void Init();
    void ShowPrestige();
    void HidePrestige();
    tween::TweenPtr ShowPrestigeTween();
    tween::TweenPtr HidePrestigeTween();
    const tween::TweenPtr& CurrentTween() const { return current_tween; }

protected:
    void OnDestroy() override;
    // Pushed out to the left by the panel's own width.
    ui::Vector2 HiddenPosition() const;
    tween::TweenPtr Slide(ui::Vector2 to, float duration, tween::Ease ease);

    tween::TweenPtr current_tween;
    engine::Subscription m_Open, m_Close;
};
