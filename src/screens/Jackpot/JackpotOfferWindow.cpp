/*
 * Fills an offer with its reward and passes taps and closing on to the jackpot's callbacks.
 * SetSettings goes through the virtual SetIcons, so a subclass can paint further icons. A tap on
 * the claim button ends in the subclass's Claim, which decides whether the window closes.
 */
#include "screens/Jackpot/JackpotOfferWindow.h"

#include "platform/engine/GameObject.h"
#include "screens/Common/WindowClose.h"

void JackpotOfferWindow::SetCallbacks(std::function<void()> closeCallback, std::function<void()> claimCallback) {
    m_CloseCallback = std::move(closeCallback);
    m_ClaimCallback = std::move(claimCallback);
}

void JackpotOfferWindow::SetSettings(const Jackpot::WindowSettings& settings) {
    if (ui::Text* text = m_RewardText.Get()) text->SetText(settings.Reward);
    SetIcons(settings.Icon);
}

void JackpotOfferWindow::SetIcons(const std::string& icon) {
    if (ui::Image* image = m_MainIconCurrency.Get()) image->sprite = icon;
}

void JackpotOfferWindow::AtInit() {
    engine::Ref<JackpotOfferWindow> self(this);
    if (ui::Button* claim = m_ClaimButton.Get())
        claim->onClick.AddListener([self] {
            // A copy: the claim may close the window, which may set new callbacks.
            if (self) self->Claim(std::function<void()>(self->m_ClaimCallback));
        });
    WindowClose::OnTap(m_CloseButton, this);
}

void JackpotOfferWindow::AtClose() {
    // Copied first, as the callback may call SetCallbacks and replace the field it would be
    // running from.
    if (auto callback = m_CloseCallback) callback();
    GetGameObject()->SetActive(false);
}
