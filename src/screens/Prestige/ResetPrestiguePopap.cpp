/*
 * Announces a finished prestige with the multiplier before and after, then closes itself after
 * m_LifeTime. Set fills the texts and must run after the reset, because it takes the stored level
 * as the new one. AtShow starts the timer and AtClose stops it.
 */
#include "screens/Prestige/ResetPrestiguePopap.h"

#include "core/Hollin/Beans.h"
#include "core/NumberCulture.h"
#include "screens/Common/WindowClose.h"
#include "world/Prestige/PrestigeController.h"

ResetPrestiguePopap& ResetPrestiguePopap::Set(const LocationKey& key) {
    auto* prestiges = PrestigeController::Instance();
    auto config = prestiges ? prestiges->GetLocationConfig(key) : nullptr;
    auto prestigeConfig = prestiges ? prestiges->GetPrestigeConfig(key) : nullptr;
    const int level = prestiges ? prestiges->GetPrestigeLevel(key) : 0;
    if (titleText) titleText->SetText((config ? config->Title() : key.ToString()) + " prestigue \n successful!");
    // With a stored level of 3, the old value is the bonus of level 2 and the new one that of
    // level 3.
    if (incomOld) incomOld->SetText("x" + NumberCulture::General(PrestigeController::BonusOf(prestigeConfig.get(), level - 1)));
    if (incomNew) incomNew->SetText("x" + NumberCulture::General(PrestigeController::BonusOf(prestigeConfig.get(), level)));
    return *this;
}

void ResetPrestiguePopap::AtShow() {
    GetGameObject()->SetActive(true);
    // Showing the popup again restarts the full time; a timer left from before would close it
    // early.
    if (m_Timer) m_Timer->Kill(false);
    m_Timer = tween::Tween::DelayedCall(m_LifeTime, WindowClose::Action(this, WindowClose::When::Open), true);
    m_Timer->SetTarget(this);
}

void ResetPrestiguePopap::AtClose() {
    if (m_Timer) m_Timer->Kill(false);
    m_Timer.reset();
    GetGameObject()->SetActive(false);
}
