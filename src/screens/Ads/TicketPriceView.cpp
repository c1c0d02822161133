/*
 * Keeps the label in step with the ticket count while enabled, and writes the current count on
 * enabling to make up for changes missed while disabled.
 */
#include "screens/Ads/TicketPriceView.h"

#include <fmt/format.h>

#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"

void TicketPriceView::OnEnable() {
    if (!m_TicketController) m_TicketController = Hollin::Beans::Find<AdvertisingTicketController>();
    if (!m_Text) m_Text = GetGameObject()->GetComponent<ui::Text>();
    m_Subscription = {};
    if (!m_TicketController) return;
    // The handler holds a bare `this`, so the subscription must not outlive the component.
    m_Subscription = m_TicketController->OnTicketCountChange().Subscribe([this](int count) { Write(count); });
    Write(m_TicketController->TicketCount());
}

void TicketPriceView::Write(int count) {
    if (ui::Text* text = m_Text.Get()) text->SetText(fmt::format("1/{0}", count));
}
