/*
 * Shows a booster's multiplier and its countdown. Init hides the strip and subscribes to effect
 * changes; each change restarts the timer through SetTimer, whose callbacks rewrite the time
 * labels and hide the strip at the end. Without a booster controller the strip stays hidden.
 */
#include "ui/Hud/BottonBackIndicator.h"

#include "core/Hollin/Beans.h"
#include "core/NumberCulture.h"
#include "core/TextLib.h"
#include "production/Interfaces/IBoosterController.h"

void BottonBackIndicator::Init() {
    ShowBackgrounds(false);
    auto* boosters = Hollin::Beans::Find<IBoosterController>();
    if (!boosters) return;
    m_Subscription = boosters->OnEffectChangeWithTime().Subscribe([this](float multiplier, float seconds) { SetTimer(multiplier, seconds); });
}

void BottonBackIndicator::SetTimer(float multiplier, float seconds) {
    // The previous countdown has to stop first, or its end would hide the strip while the new
    // booster runs.
    m_Timer.KillTimer();
    ShowBackgrounds(true);
    for (auto& label : multipliers)
        if (label) label->SetText("x" + NumberCulture::General(multiplier));
    engine::Ref<BottonBackIndicator> self(this);
    m_Timer.SetTimer(0, seconds, [self] {
        if (self) self->WriteTimeLeft(self->m_Timer.TimeLeft());
    },
                     [self] {
                         if (self) self->ShowBackgrounds(false);
                     });
    // Fills the labels now, so they don't show an old time until the timer's first update.
    WriteTimeLeft(seconds);
}

void BottonBackIndicator::ShowBackgrounds(bool shown) {
    for (auto& background : backgrounds)
        if (background) background->SetActive(shown);
}

void BottonBackIndicator::WriteTimeLeft(float seconds) {
    for (auto& label : timesLeft)
        if (label) label->SetText(TextLib::ToDaysTime(std::max(seconds, 0.0f), true));
}
