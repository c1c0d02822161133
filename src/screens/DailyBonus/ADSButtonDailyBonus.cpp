/*
 * Picks the button's look from two facts, a ready video and an available ticket, and shows exactly
 * one of three parts for it. While no video is ready it checks itself again after each loader
 * turn, until one is or StopSpin ends the loop.
 */
#include "screens/DailyBonus/ADSButtonDailyBonus.h"

#include "ads/NoAds/NoAdsController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweener.h"
#include "screens/Views/ADSButton.h"

void ADSButtonDailyBonus::Init(std::function<void()> onClick, AdvertisingTicketController* ticketController) {
    m_TicketController = ticketController;
    m_OnClick = std::move(onClick);
    if (ui::Button* button = m_ADButton.Get()) {
        // Old listeners go first, so calling Init again does not make one tap run several
        // handlers.
        button->onClick.RemoveAllListeners();
        engine::Ref<ADSButtonDailyBonus> self(this);
        button->onClick.AddListener([self] {
            if (self && self->m_OnClick) self->m_OnClick();
        });
    }
}

// Read back from the active parts rather than stored, so it reflects the last ValidateAds.
ADSButtonDailyBonus::Look ADSButtonDailyBonus::CurrentLook() const {
    if (m_TicketPart && m_TicketPart->ActiveSelf()) return Look::Ticket;
    if (m_OpenPart && m_OpenPart->ActiveSelf()) return Look::Open;
    return Look::Locked;
}

void ADSButtonDailyBonus::ValidateAds() {
    const NoAdsController* noAds = NoAdsController::Instance();
    const bool ready = ADSButton::RewardReady() || (noAds && !noAds->WasNotBoughtNoAds());
    const bool ticket = m_TicketController && m_TicketController->IsTicketAvailable();
    // Nothing to watch and no ticket: the button refuses taps until the window opens it again.
    if (ui::Button* button = m_ADButton.Get(); button && !ready && !ticket && button->interactable) button->interactable = false;
    StopSpin();
    if (m_LockPart) m_LockPart->SetActive(!ticket && !ready);
    if (m_OpenPart) m_OpenPart->SetActive(ready && !ticket);
    if (m_TicketPart) m_TicketPart->SetActive(ticket);
    if (!m_Background) m_Background = GetGameObject()->GetComponent<ui::Image>();
    if (ui::Image* back = m_Background.Get()) back->sprite = ready || ticket ? m_OpenSprite : m_LockedSprite;
    // A ticket alone does not end the loop; only readiness does.
    if (ready) return;
    engine::Ref<ADSButtonDailyBonus> self(this);
    m_RotateTween = ADSButton::TurnOnce(m_Loading.Get(), this, [self] {
        // The finished tween is let go first, so StopSpin in the next check has nothing to kill.
        self->m_RotateTween.reset();
        self->ValidateAds();
    });
}

void ADSButtonDailyBonus::StopSpin() {
    if (m_RotateTween) m_RotateTween->Kill();
    m_RotateTween.reset();
}
