#pragma once
// The one dimmed full-screen image the window manager places directly behind the window in
// front; a tap on it closes that window when the window allows it.
#include <functional>

#include "core/CustomEventTrigger.h"
#include "core/RangeValue.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui/Windows/IActiveWindowSource.h"
#include "ui/Windows/UIGradient.h"

class PublicBackgound : public engine::Component {
public:
    // Set by the scene's builder.
    engine::Ref<ui::Image> m_Back;
    engine::Ref<Utility::UIElements::CustomEventTrigger> m_EventTrigger;
    tween::Ease m_Ease = tween::Ease::Linear;
    engine::Ref<UIGradient> m_UiGradient;
    float m_FadeTime = 0.6f;

    // Shows the background and fades it to `alpha`, from 0 when `fromZero`. `windows` (the
    // window manager, a scene component) says which window a tap closes.
    PublicBackgound* DoAlpha(float alpha, IActiveWindowSource* windows, bool fromZero, bool UIGradient);
    void SetUIGradient(bool needUIGradient);
    void SetCustomBack(const Utility::Datas::RangeValue<engine::Color>& gradient);
    void SetOnClick(std::function<void()> action) { m_OnClick = std::move(action); }

    float TargetAlpha() const { return m_TargetAlpha; }
    const tween::TweenPtr& FadeTween() const { return fadeTween; }

protected:
    void Start() override { BindClick(); }
    void OnDestroy() override;

private:
    void BindClick();
    void AtClick();

    IActiveWindowSource* m_Windows = nullptr;
    // Tells when the window manager is gone.
    engine::Ref<engine::Component> m_WindowsAlive;
    tween::TweenPtr fadeTween;
    float m_TargetAlpha = 0;
    std::function<void()> m_OnClick;
    bool m_ClickBound = false;
};
