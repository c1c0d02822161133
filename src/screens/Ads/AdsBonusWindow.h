/*
 * Declares the window for the video income boost, which gets its times and multiplier from outside
 * through SetTimers. Callers work with it through IAdsBonusWindow, whose show, close and open
 * calls forward to Window. The widget references are filled in by the prefab builder, while the
 * mines state arrives by injection.
 */
#pragma once
// The video income boost's window: how much a video adds, the boost's time left against its
// cap (and where one more video would take it), and the video button.
#include "ads/ADSButtons/ADSButtonCheckProgress.h"
#include "ads/AdsBonus/IAdsBonusViews.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/IMinesState.h"
#include "ui/Windows/Window.h"

class AdsBonusWindow final : public Window, public IAdsBonusWindow, public Hollin::Injectable {
public:
    static constexpr const char* m_IncomeBoostedKey = "income_boosted";
    static constexpr const char* m_WatchAdsWindow = "WatchAdsWindow";

    // ---- set in the scene ----
    engine::Ref<ui::Text> title;
    std::string m_TitleString = "AdsBonus_Title";
    engine::Ref<ui::Text> time_info_lbl;
    // The prefab builder also gives this image to the ad button as its m_RealProgress, so two
    // components refer to one fill.
    engine::Ref<ui::Image> real_progress;
    engine::Ref<ui::Image> future_progress;
    engine::Ref<ui::Text> timer_lbl;
    engine::Ref<ADSButtons::ADSButtonCheckProgress> ads_button;
    engine::Ref<ui::Text> button_text;
    std::string button_text_format = "Mine_Button_BoostMore";
    engine::Ref<ui::Button> m_CloseButton;

    void SetTimers(float time_left, float bonus_time, float bonus_mul, float max_time) override;
    void ShowWindow() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsWindowOpen() const override { return IsOpen(); }
    // Subscribers attach to this window's own event, so the reference must not be used after the
    // window is gone.
    engine::Event<>& OnAdsWatched() override { return m_OnAdsWatched; }

protected:
    void AtInit() override;
    void AtShow() override;
    void Update() override;

private:
    void WatchVideo();

    float m_TimeLeft = 0;
    // Starts at 1 so that a ratio taken against the cap is finite before any times are set.
    float m_MaxTime = 1;
    bool m_AdShowing = false;
    engine::Event<> m_OnAdsWatched;
    engine::Subscription m_Click;
    Hollin::Inject<IMinesState> m_MinesState{this};
};

HOLLIN_CLASS(AdsBonusWindow, .MonoController().Implements<IAdsBonusWindow>());
