/*
 * Shows a received reward and, once closed, runs up to three stored callbacks in a fixed order.
 */
#include "screens/Jackpot/JackpotRewardWindow.h"

#include "platform/engine/GameObject.h"
#include "screens/Common/WindowClose.h"

void JackpotRewardWindow::SetReward(const Jackpot::WindowSettings& settings) {
    if (ui::Text* text = m_RewardText.Get()) text->SetText(settings.Reward);
    for (ui::Image* icon : {m_CurrencyIcon.Get(), m_MainCurrencyIcon.Get()})
        if (icon) icon->sprite = settings.Icon;
    // Replaced with every reward, even by an empty one, while the other two callbacks stay until
    // their setters are called.
    m_RewardAnimation = settings.RewardAnimation;
}

void JackpotRewardWindow::RewireCloseButton() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

std::string JackpotRewardWindow::CurrencySprite() const {
    const ui::Image* icon = m_CurrencyIcon.Get();
    return icon ? icon->sprite : std::string();
}

void JackpotRewardWindow::AtClose() {
    // Goes off before the callbacks run, so one that shows this window again is not undone by a
    // later switch-off.
    GetGameObject()->SetActive(false);
    // Copies: each may set the window up anew for the next reward.
    auto callback = m_Callback;
    auto animation = m_RewardAnimation;
    auto hide = m_HideCallback;
    if (callback) callback();
    if (animation) animation();
    if (hide) hide();
}
