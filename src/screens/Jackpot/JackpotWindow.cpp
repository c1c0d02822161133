#include "screens/Jackpot/JackpotWindow.h"

#include "ads/Tickets/AdvertisingTicketController.h"
#include "platform/engine/GameObject.h"

void JackpotWindow::SetCallbacks(std::function<void()> closeCallback, std::function<void()> claimCallback) {
    m_CloseCallback = std::move(closeCallback);
    m_ClaimCallback = std::move(claimCallback);
}

void JackpotWindow::SetSettings(const Jackpot::WindowSettings& settings) {
    if (ui::Text* text = m_RewardText.Get()) text->SetText(settings.Reward);
    for (ui::Image* icon : {m_MainIconCurrency.Get(), m_IconCurrency.Get()})
        if (icon) icon->sprite = settings.Icon;
    m_TicketController = settings.TicketController;
}

void JackpotWindow::AtInit() {
    engine::Ref<JackpotWindow> self(this);
    if (ui::Button* claim = m_ClaimButton.Get())
        claim->onClick.AddListener([self] {
            if (!self) return;
            // The video shows over the offer, which stays open underneath.
            self->SetIsNotNeedAddToStack(true);
            if (auto callback = self->m_ClaimCallback) callback();
        });
    if (ui::Button* close = m_CloseButton.Get())
        close->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void JackpotWindow::AtShow() {
    const bool ticket = m_TicketController && m_TicketController->IsTicketAvailable();
    if (engine::GameObject* group = m_TicketGroup.Get()) group->SetActive(ticket);
    if (engine::GameObject* group = m_LayoutGroup.Get()) group->SetActive(!ticket);
    GetGameObject()->SetActive(true);
}

void JackpotWindow::AtClose() {
    if (auto callback = m_CloseCallback) callback();
    GetGameObject()->SetActive(false);
}
