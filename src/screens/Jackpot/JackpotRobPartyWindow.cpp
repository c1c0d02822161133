#include "screens/Jackpot/JackpotRobPartyWindow.h"

#include "platform/engine/GameObject.h"

void JackpotRobPartyWindow::SetCallbacks(std::function<void()> closeCallback, std::function<void()> claimCallback) {
    m_CloseCallback = std::move(closeCallback);
    m_ClaimCallback = std::move(claimCallback);
}

void JackpotRobPartyWindow::SetSettings(const Jackpot::WindowSettings& settings) {
    if (ui::Text* text = m_RewardText.Get()) text->SetText(settings.Reward);
    if (ui::Image* icon = m_MainIconCurrency.Get()) icon->sprite = settings.Icon;
}

void JackpotRobPartyWindow::AtInit() {
    engine::Ref<JackpotRobPartyWindow> self(this);
    if (ui::Button* claim = m_ClaimButton.Get())
        claim->onClick.AddListener([self] {
            if (!self) return;
            // The claim is what the close started; it comes after it.
            auto claimCallback = self->m_ClaimCallback;
            self->Close();
            self->SetIsNotNeedAddToStack(true);
            if (claimCallback) claimCallback();
        });
    if (ui::Button* close = m_CloseButton.Get())
        close->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void JackpotRobPartyWindow::AtClose() {
    if (auto callback = m_CloseCallback) callback();
    GetGameObject()->SetActive(false);
}
