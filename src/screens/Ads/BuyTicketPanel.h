#pragma once
// One pack of the ticket pop-up: the tickets and the hard currency it holds, its price on the
// buy button and the crossed-out amount it used to hold; offline a "no connection" button and
// a turning loading icon take the buy button's place. BuyTicketPanelInfo is what the ticket
// controller hands over for one pack.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Common/BuyButtonTwin.h"
#include "ui/Rewards/RewardViewItem.h"
#include "world/Rewards/Views/RewardView.h"

struct BuyTicketPanelInfo {
    BuyTicketPanelInfo(std::function<void()> buyAction, std::vector<RewardView> rewardView, int oldReward, std::string price)
        : BuyAction(std::move(buyAction)), RewardView(std::move(rewardView)), OldReward(oldReward), Price(std::move(price)) {}

    std::function<void()> BuyAction;
    // [0] the tickets, [1] the hard currency.
    std::vector<::RewardView> RewardView;
    int OldReward = 0;
    std::string Price;
};

// The connection look of a pack: the buy button exactly while online, and the spinner otherwise.
class PackConnectionLook {
public:
    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<ui::Button> m_NoInternetConnectionButton;
    engine::Ref<ui::Image> m_LoadIcon;

    void Apply(bool connected) { m_Twin.Apply(TwinParts(), connected); }
    // Turns the loading icon while offline (one turn a second).
    void Tick(float seconds) { m_Twin.Tick(TwinParts(), seconds); }
    bool Spinning() const { return !m_Twin.Online(); }

private:
    BuyButtonTwin::Parts TwinParts() const { return {m_BuyButton.Get(), m_NoInternetConnectionButton.Get(), m_LoadIcon.Get()}; }

    BuyButtonTwin m_Twin;
};

class BuyTicketPanel : public PackConnectionLook {
public:
    engine::Ref<RewardViewItem> m_OfferRewardView;
    engine::Ref<RewardViewItem> m_HardRewardView;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_OldPriceText;

    RewardViewItem* OfferRewardView() const { return m_OfferRewardView.Get(); }
    RewardViewItem* HardRewardView() const { return m_HardRewardView.Get(); }
    ui::Button* BuyButton() const { return m_BuyButton.Get(); }
    ui::Button* NoInternetConnectionButton() const { return m_NoInternetConnectionButton.Get(); }
    ui::Text* PriceText() const { return m_PriceText.Get(); }
    ui::Text* OldPriceText() const { return m_OldPriceText.Get(); }

    void Fill(const BuyTicketPanelInfo& info);
};
