#include "screens/DailyBonus/ADSButtonDailyBonus.h"

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Time.h"

void ADSButtonDailyBonus::Init(std::function<void()> onClick, AdvertisingTicketController* advertisingTicketController) {
    m_Tickets = advertisingTicketController;
    m_OnClick = std::move(onClick);
    if (ui::Button* button = m_Button.Get()) {
        button->onClick.RemoveAllListeners();
        engine::Ref<ADSButtonDailyBonus> self(this);
        button->onClick.AddListener([self] {
            if (self && self->m_OnClick) self->m_OnClick();
        });
    }
    Refresh();
}

ADSButtonDailyBonus::Look ADSButtonDailyBonus::CurrentLook() const {
    AdvertisingTicketController* tickets = m_Tickets ? m_Tickets : Hollin::Beans::Find<AdvertisingTicketController>();
    if (tickets && tickets->IsEnabled() && tickets->IsTicketAvailable()) return Look::Ticket;
    const NoAdsController* noAds = NoAdsController::Instance();
    if (AdsController::IsRewardReady() || (noAds && noAds->WasBoughtNoAds())) return Look::Open;
    return Look::Locked;
}

void ADSButtonDailyBonus::Refresh() {
    const Look look = CurrentLook();
    if (m_Icon) {
        m_Icon->GetGameObject()->SetActive(look != Look::Locked);
        m_Icon->sprite = look == Look::Ticket ? m_TicketSprite : m_OpenSprite;
    }
    if (m_Loader) m_Loader->SetActive(look == Look::Locked);
}

void ADSButtonDailyBonus::Update() {
    Refresh();
    if (m_Loader && m_Loader->ActiveInHierarchy())
        m_Loader->localRotation -= kLoaderTurnPerSecond * static_cast<float>(engine::Time::UnscaledDeltaTime());
}
