#pragma once
// A window's settings for the window manager and its animator, on the window's own object.
// Each concrete animator plays the show, close, temporary-hide and temporary-show animations
// and reports their end: ExecShow raises OnShowComplete, then calls its callback; ExecClose
// raises OnCloseComplete, then calls its callback; the temporary ones only call theirs. Any
// of them may complete inside the call; an empty callback is allowed.
#include <functional>
#include <memory>

#include "core/RangeValue.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Sequence.h"
#include "core/SoundType.h"

class WindowExec : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Settings, as each window's builder sets them.
    float back_alpha = 0.6f;      // opacity of the dimmed background behind this window
    float back_show_time = 0.4f;  // only reported (GetShowTime)
    bool show_top_panel = true;     // the HUD's top panel goes into overlay mode while this window is in front
    bool show_bottom_panel = true;  // likewise the bottom panel
    bool m_IsUseBackground = true;
    bool m_NeedUiGradient = true;
    bool m_AllowBackClose = true;  // a tap on the dimmed background closes the window
    bool m_IsUseCustomBack = false;  // the background takes its colours from m_Gradient
    bool m_OpenOverlay = false;      // opens over the active window without hiding it
    bool m_SoloOpenOverlay = false;  // opened over another overlay, drops that one
    bool m_DontInterruptActiveWindow = false;  // waits under the stack while another window is in front
    bool m_IsFullScreenWindow = false;         // the game camera is off while this window is showing
    Utility::Datas::RangeValue<engine::Color> m_Gradient;

    engine::Event<> OnShowComplete;
    engine::Event<> OnCloseComplete;

    float BackAlpha() const { return back_alpha; }
    float BackShowTime() const { return back_show_time; }
    bool NeedUiGradient() const { return m_NeedUiGradient; }
    bool AllowBackClose() const { return m_AllowBackClose; }
    bool IsUseCustomBack() const { return m_IsUseCustomBack; }
    bool IsUseBackground() const { return m_IsUseBackground; }
    bool OpenOverlay() const { return m_OpenOverlay; }
    bool SoloOpenOverlay() const { return m_SoloOpenOverlay; }
    bool DontInterruptActiveWindow() const { return m_DontInterruptActiveWindow; }
    bool IsFullScreenWindow() const { return m_IsFullScreenWindow; }
    const Utility::Datas::RangeValue<engine::Color>& Gradient() const { return m_Gradient; }

    // What a "back" gesture would do for this window.
    virtual Callback GetBackClickCallback() { return m_BackClickCallback; }
    virtual void SetBackClickCallback(Callback callback) { m_BackClickCallback = std::move(callback); }

    virtual void ExecShow(Callback completeCallback) = 0;
    virtual void ExecClose(Callback completeCallback) = 0;
    virtual void ExecTempShow(Callback completeCallback) = 0;
    virtual void ExecTempClose(Callback completeCallback) = 0;
    // Kills the running animation without completing it.
    virtual void Stop();
    virtual float GetShowTime() { return back_show_time; }

    void PauseAnimation();
    void ResumeAnimation();
    void SetAllowBackClose(bool status) { m_AllowBackClose = status; }
    // Puts the HUD panels into overlay mode (or out of it) as far as this window asks for.
    void SetGUIPanelsOverlay(bool value);

    const std::shared_ptr<tween::Sequence>& CurrentSequence() const { return m_Sequence; }

protected:
    WindowExec() = default;
    void OnDestroy() override { Stop(); }

    // A new sequence bound to this animator, so it dies with it.
    std::shared_ptr<tween::Sequence> NewSequence();
    static void PlaySound(SoundType soundType);
    // Plays the hide animation of a flyer (a component implementing IFlyerHideTween), with a
    // short wait appended when asked; without one it logs, naming `fieldName`, and completes
    // at once so the window still closes.
    void PlayFlyerHide(engine::Component* flyer, const char* fieldName, Callback onComplete, bool withWait);

    Callback m_BackClickCallback;
    std::shared_ptr<tween::Sequence> m_Sequence;
};
