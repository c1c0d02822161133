/*
 * Shows how much of a timed income boost is left and offers a rewarded video to extend it.
 * SetTimers supplies the figures and redraws everything, and Update then counts the remaining time
 * down locally between those calls. A watched video is reported through m_OnAdsWatched; this code
 * does not add the time itself.
 */
#include "screens/Ads/AdsBonusWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/NoAds/NoAdsController.h"
#include "core/CompositeFormat.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "production/IMinesState.h"
#include "production/Locations.h"
#include "ads/NoAds/VideoAdsReport.h"
#include "screens/Common/WindowClose.h"

void AdsBonusWindow::AtInit() {
    WindowClose::OnTap(m_CloseButton, this);
    if (ADSButtons::ADSButtonCheckProgress* button = ads_button.Get())
        m_Click = button->OnClick.Subscribe([this](ADSButtons::ADSButtonCheckProgress*) { WatchVideo(); });
}

void AdsBonusWindow::AtShow() {
    GetGameObject()->SetActive(true);
    const LocationKey current = Locations::Current();
    const auto* mines = m_MinesState.Get();
    // Island and location are logged one above their enum values, so 0 reads as 1. Without a mines
    // state the shaft count is logged as 0.
    DebugExtension::Log(*this, fmt::format("WatchAdsWindow; island: {0}, location: {1}, shaft: {2}", static_cast<int>(current.island) + 1,
                                           static_cast<int>(current.location) + 1, mines ? mines->MinesCount() : 0));
    if (ADSButtons::ADSButtonCheckProgress* button = ads_button.Get()) button->ValidateAds();
}

void AdsBonusWindow::SetTimers(float time_left, float bonus_time, float bonus_mul, float max_time) {
    (void)bonus_mul;
    m_TimeLeft = std::max(0.0f, time_left);
    // The maximum is a divisor below and in Update, so a value of zero or less is replaced by 1.
    m_MaxTime = max_time > 0 ? max_time : 1;
    if (ui::Text* text = title.Get()) text->SetText(TextLocalizer::Localize(m_TitleString));
    if (ui::Text* text = time_info_lbl.Get()) text->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_IncomeBoostedKey), {TextLib::ToDaysTime(bonus_time)}));
    if (ui::Text* text = timer_lbl.Get()) text->SetText(TextLib::ToDaysTime(m_TimeLeft));
    if (ui::Image* fill = real_progress.Get()) fill->SetFillAmount(m_TimeLeft / m_MaxTime);
    // Previews the bar after one more video. With 3600 seconds left, a bonus of 7200 and a maximum
    // of 14400, the real bar stands at 0.25 and this one at 0.75; a larger bonus stops at 1.
    if (ui::Image* fill = future_progress.Get()) fill->SetFillAmount(std::clamp(m_TimeLeft + bonus_time, 0.0f, m_MaxTime) / m_MaxTime);
    if (ui::Text* text = button_text.Get()) text->SetText(CompositeFormat::Format(TextLocalizer::Localize(button_text_format), {TextLib::ToDaysTime(bonus_time)}));
    // A closed window skips this check, since AtShow makes it on opening.
    if (ADSButtons::ADSButtonCheckProgress* button = ads_button.Get(); button && IsOpen()) button->ValidateAds();
}

void AdsBonusWindow::Update() {
    // The countdown on the window follows the boost while it is open.
    if (m_TimeLeft <= 0) return;
    // Clamped so that the last frame draws exactly zero; after that the early return stops further
    // work until SetTimers brings new time.
    m_TimeLeft = std::max(0.0f, m_TimeLeft - static_cast<float>(engine::Time::DeltaTime()));
    if (ui::Text* text = timer_lbl.Get()) text->SetText(TextLib::ToDaysTime(m_TimeLeft));
    if (ui::Image* fill = real_progress.Get()) fill->SetFillAmount(m_TimeLeft / m_MaxTime);
}

void AdsBonusWindow::WatchVideo() {
    // One request at a time: further clicks are ignored until the callback clears the flag.
    if (m_AdShowing) return;
    NoAdsController* router = NoAdsController::Instance();
    if (!router) {
        DebugExtension::LogError(*this, "no rewarded-ad router");
        return;
    }
    // Set before the call, so a callback that arrives at once is not overwritten by it.
    m_AdShowing = true;
    engine::Ref<AdsBonusWindow> self(this);
    router->ShowRewardedAd(
        [self](bool success) {
            if (!self) return;
            // Cleared on failure too, so the player can try again; only a success goes on to the
            // listeners and the report.
            self->m_AdShowing = false;
            if (!success) return;
            self->m_OnAdsWatched.Invoke();
            LogVideoAds(m_WatchAdsWindow);
        },
        m_WatchAdsWindow, nullptr);
}
