/*
 * Adds to the shared offer a second coin and a claim button with a ticket look and a video look;
 * SetSettings must hand over the ticket controller before the show, because AtShow picks the look
 * from it.
 */
#include "screens/Jackpot/JackpotWindow.h"

#include "ads/Tickets/AdvertisingTicketController.h"
#include "platform/engine/GameObject.h"

void JackpotWindow::SetSettings(const Jackpot::WindowSettings& settings) {
    JackpotOfferWindow::SetSettings(settings);
    m_TicketController = settings.TicketController;
}

void JackpotWindow::SetIcons(const std::string& icon) {
    JackpotOfferWindow::SetIcons(icon);
    if (ui::Image* image = m_IconCurrency.Get()) image->sprite = icon;
}

void JackpotWindow::Claim(const std::function<void()>& claim) {
    // The video shows over the offer, which stays open underneath.
    SetIsNotNeedAddToStack(true);
    if (claim) claim();
}

void JackpotWindow::AtShow() {
    // Asked anew at each show, so a ticket gained or spent in between counts; without a controller
    // the video look is used.
    const bool ticket = m_TicketController && m_TicketController->IsTicketAvailable();
    if (engine::GameObject* group = m_TicketGroup.Get()) group->SetActive(ticket);
    if (engine::GameObject* group = m_LayoutGroup.Get()) group->SetActive(!ticket);
    GetGameObject()->SetActive(true);
}
