#pragma once
// One ticket pack of the shop's tickets section: its rewards, price and buy button, the
// crossed-out amount when it has one, and offline the "no connection" look.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "screens/Ads/BuyTicketPanel.h"

class TicketShopPanel final : public engine::Component {
public:
    // ---- set in the scene ----
    PackConnectionLook m_Look;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<RewardViewItem> m_OfferRewardView;
    engine::Ref<RewardViewItem> m_HardRewardView;
    engine::Ref<ui::Text> m_OldPriceText;
    engine::Ref<engine::GameObject> m_OldPricePlace;
    std::vector<engine::Ref<engine::GameObject>> m_VerticalLayoutGroupRefresh;

    TicketShopPanel& SetRewardView(const std::vector<RewardView>& views);
    TicketShopPanel& SetPurchaseInfo(std::function<void()> buyCallback, const std::string& price);
    TicketShopPanel& SetOldPrice(int oldPrice);
    // A moment later (in real time) rebuilds the listed layouts, then runs `callback`.
    void RefreshVerticalLayoutGroups(std::function<void()> callback = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override { m_Connection = {}; }
    void Update() override;

private:
    engine::Subscription m_Connection;
    float m_RefreshIn = -1;
    std::function<void()> m_RefreshCallback;
};
