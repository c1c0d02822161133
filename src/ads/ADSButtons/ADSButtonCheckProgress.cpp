/*
 * Shows an ad button as locked, open or ticket, and keeps checking until an ad is ready. Either
 * Validate method sets the looks and, if nothing is available, starts one turn of the loading
 * icon. Update plays that turn and then calls the same check again, so the retry interval is the
 * length of a turn.
 */
#include "ads/ADSButtons/ADSButtonCheckProgress.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "world/Blockers/BlockController.h"

namespace ADSButtons {

void ADSButtonCheckProgress::Start() {
    if (ui::Button* button = m_AdsButton.Get()) button->onClick.AddListener([this] { OnClick.Invoke(this); });
}

void ADSButtonCheckProgress::ShowLooks(bool available, bool ticket) {
    if (m_LockPart) m_LockPart->SetActive(!available);
    // Open and ticket exclude each other, and both are hidden while locked.
    if (m_OpenPart) m_OpenPart->SetActive(available && !ticket);
    if (m_TicketPart) m_TicketPart->SetActive(available && ticket);
    if (!m_Background) m_Background = GetGameObject()->GetComponent<ui::Image>();
    if (ui::Image* background = m_Background.Get()) background->sprite = available ? m_OpenSprite : m_LockedSprite;
}

void ADSButtonCheckProgress::ValidateAds() {
    const NoAdsController* router = NoAdsController::Instance();
    // Without a NoAdsController only the ready check counts.
    const bool available = AdsController::IsRewardReady() || (router && !router->WasNotBoughtNoAds());
    // Stops a turn still running; otherwise StartSpin below would ignore the new request.
    m_Spinning = false;
    const auto* tickets = Hollin::Beans::Find<AdvertisingTicketController>();
    const bool ticket = tickets && tickets->IsTicketAvailable();
    ShowLooks(available, ticket);
    const ui::Image* progress = m_RealProgress.Get();
    // Without a progress image there is no limit; with one, the button works only while its fill
    // is below m_MinPercent.
    if (ui::Button* button = m_AdsButton.Get()) button->interactable = available && (!progress || progress->GetFillAmount() < m_MinPercent);
    if (!available) StartSpin([this] { ValidateAds(); });
}

void ADSButtonCheckProgress::ValidateAdsBlockController(int freeUse) {
    // Kept so that the retry can repeat the check with the same limit.
    m_FreeUseAds = freeUse;
    int watched = 0;
    // The callback, when set, takes precedence over the controller's data; with neither, the count
    // stays 0.
    if (m_BarrierAdsWatched) watched = m_BarrierAdsWatched();
    else if (const auto* barrier = BlockController::Instance(); barrier && barrier->LocalData()) watched = barrier->LocalData()->ads_watched;
    // With freeUse 3, the object shows at 2 watched and hides at 3.
    GetGameObject()->SetActive(watched < freeUse);
    m_Spinning = false;
    const bool available = AdsController::IsRewardReady();
    ShowLooks(available, false);
    if (ui::Button* button = m_AdsButton.Get()) button->interactable = available;
    if (!available) StartSpin([this] { ValidateAdsBlockController(m_FreeUseAds); });
}

void ADSButtonCheckProgress::StartSpin(std::function<void()> atEnd) {
    if (m_Spinning) return;
    m_Spinning = true;
    m_Turned = 0;
    m_AtTurnEnd = std::move(atEnd);
}

void ADSButtonCheckProgress::Update() {
    if (!m_Spinning) return;
    const float step = static_cast<float>(engine::Time::DeltaTime()) * 360.0f / kTurnSeconds;
    // Cuts the last step so a turn ends at 360: from 350, a step of 24 becomes 10.
    const float turn = std::min(step, 360.0f - m_Turned);
    m_Turned += turn;
    if (engine::GameObject* loading = m_Loading.Get()) loading->localRotation -= turn;
    if (m_Turned < 360.0f) return;
    // Cleared before the callback, which may start the next turn.
    m_Spinning = false;
    // Moved to a local first, because the callback may store a new m_AtTurnEnd while it is still
    // running.
    if (auto atEnd = std::move(m_AtTurnEnd)) atEnd();
}

}  // namespace ADSButtons
