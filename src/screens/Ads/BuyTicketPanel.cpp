/*
 * Writes one offer into its pack card, skipping widgets that are absent and rewards the list does
 * not hold.
 */
#include "screens/Ads/BuyTicketPanel.h"

void BuyTicketPanel::Fill(const BuyTicketPanelInfo& info) {
    if (ui::Button* buy = m_BuyButton.Get()) {
        // The same card is filled again for each pop-up request, so without this a tap would also
        // run the actions of earlier fills.
        buy->onClick.RemoveAllListeners();
        auto action = info.BuyAction;
        buy->onClick.AddListener([action] {
            if (action) action();
        });
    }
    if (ui::Text* price = m_PriceText.Get()) price->SetText(info.Price);
    if (info.RewardView.size() > 0)
        if (RewardViewItem* view = m_OfferRewardView.Get()) view->SetRewardView(info.RewardView[0]);
    if (info.RewardView.size() > 1)
        if (RewardViewItem* view = m_HardRewardView.Get()) view->SetRewardView(info.RewardView[1]);
    if (ui::Text* old = m_OldPriceText.Get()) {
        old->SetText(std::to_string(info.OldReward));
        // An old amount of 0 means there is nothing to cross out.
        old->GetGameObject()->SetActive(info.OldReward > 0);
    }
}
