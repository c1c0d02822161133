#pragma once
// The pop-up around an interstitial: "video starts in …" counting down five seconds with the
// booster on offer, a button that starts the video at once, and after the video the button
// that collects the booster.
#include <functional>

#include "ads/Interstitial/IInterstitialWindow.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Timer/TweenTimer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class InterstitialWindow final : public Window, public IInterstitialWindow {
public:
    static constexpr const char* m_TimeFormat = "{0} {1}";
    static constexpr const char* m_PerTextKey = "InterPopUp_3";
    static constexpr const char* m_VideoStartInKey = "InterPopUp_4";
    static constexpr float kCountdownSeconds = 5;

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_BoosterImage;
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::Button> m_GetRewardButton;
    engine::Ref<ui::Text> m_TimerText;
    engine::Ref<ui::Text> m_BoosterInfoText;

    void SetAction(std::function<void()> showInterstitial) override { m_Action = std::move(showInterstitial); }
    void SetReward(const BoosterConfig& config) override;
    void SetRewardMode(std::function<void()> getReward) override;
    void ShowWindow() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsWindowActive() const override { return GetGameObject()->ActiveInHierarchy(); }
    engine::Event<>& OnWindowClosed() override { return m_OnWindowClosed; }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;

private:
    void RefreshTimerText();

    TweenTimer m_Timer;
    std::function<void()> m_Action;
    std::function<void()> m_GetReward;
    engine::Event<> m_OnWindowClosed;
};

HOLLIN_CLASS(InterstitialWindow, .MonoController().Implements<IInterstitialWindow>());
