/*
 * Dims the screen behind the front window and turns a tap on the dimming into an action. DoAlpha
 * is the way in: it remembers the window source, hooks the tap and swaps any running fade for a
 * new one. AtClick asks that source for the active window at the moment of the tap, so the
 * window's own settings decide whether the stored action runs. With no active window, a tap just
 * hides the image.
 */
#include "ui/Windows/PublicBackgound.h"

#include "ui/Windows/Window.h"
#include "ui/Windows/WindowExec.h"

void PublicBackgound::BindClick() {
    // Bound once, however the background first comes alive (its first frame or its first
    // fade), so a tap right after the first window opened is not lost.
    if (m_ClickBound || !m_EventTrigger) return;
    m_ClickBound = true;
    engine::Ref<PublicBackgound> self(this);
    m_EventTrigger->AddClickCallback([self] {
        if (self) self->AtClick();
    });
}

PublicBackgound* PublicBackgound::DoAlpha(float alpha, IActiveWindowSource* windows, bool fromZero, bool UIGradient) {
    // The first source is kept while it lives; another is taken once it is gone. The raw pointer
    // is used only together with m_WindowsAlive, which must be set for a tap to find a window.
    if (!m_Windows || !m_WindowsAlive) {
        m_Windows = windows;
        m_WindowsAlive = dynamic_cast<engine::Component*>(windows);
    }
    BindClick();
    SetUIGradient(UIGradient);
    GetGameObject()->SetActive(true);
    // Two fades running at once would both write the image's alpha.
    if (fadeTween) fadeTween->Kill();
    fadeTween = nullptr;
    m_TargetAlpha = alpha;
    if (!m_Back) return this;
    if (fromZero) m_Back->color.a = 0;
    engine::Ref<ui::Image> image = m_Back;
    fadeTween = tween::Tween::To<float>([image] { return image ? image->color.a : 0.0f; },
                                        [image](float a) {
                                            if (image) image->color.a = a;
                                        },
                                        alpha, m_FadeTime)
                    ->SetEase(m_Ease)
                    ->SetTarget(m_Back.Get());
    return this;
}

void PublicBackgound::SetUIGradient(bool needUIGradient) {
    if (m_UiGradient) m_UiGradient->GetGameObject()->SetActive(needUIGradient);
    // Turns the image black but keeps its alpha, so a new fade continues from the current level.
    if (m_Back) m_Back->color = {0, 0, 0, m_Back->color.a};
}

void PublicBackgound::SetCustomBack(const Utility::Datas::RangeValue<engine::Color>& gradient) {
    if (m_Back) m_Back->color = {1, 1, 1, 1};
    if (m_UiGradient) {
        m_UiGradient->m_Color1 = gradient.m_UpperValue;
        m_UiGradient->m_Color2 = gradient.m_LowerValue;
    }
}

void PublicBackgound::AtClick() {
    Window* active = m_Windows && m_WindowsAlive ? m_Windows->ActiveWindow() : nullptr;
    if (!active) {
        GetGameObject()->SetActive(false);
        return;
    }
    WindowExec* exec = active->Exec();
    if (!exec || !exec->AllowBackClose()) return;
    if (!m_OnClick) {
        engine::Ref<Window> target(active);
        m_OnClick = [target] {
            if (target) target->Close();
        };
    }
    // Copied first: closing may place the background for the next window and replace it.
    auto action = m_OnClick;
    action();
}

void PublicBackgound::OnDestroy() {
    if (fadeTween) fadeTween->Kill();
    fadeTween = nullptr;
}
