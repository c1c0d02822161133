#pragma once
// A store pack's card in the shop's offers: its picture, name, the store's price and a buy
// button. A bought daily delivery shows what is left and its collect button instead, or,
// once collected today, the time left to midnight, when the next collection opens. While
// the store answers a purchase, the buy button is off, so one click is one purchase. The
// pack's offer binds the buttons (buy, details); until it does, a buy click is the window's.
#include <functional>

#include "platform/tween/Tween.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/Offers/IShopPackCard.h"
#include "shop/PackData.h"
#include "world/Rewards/IAppType.h"

class ShopPack final : public engine::Component, public IShopPackCard {
public:
    engine::Event<ShopPack*> OnButtonClick;
    engine::Event<ShopPack*> OnGetReward;

    // ---- set in the scene ----
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Button> peek_button;
    // Opens the offer's details.
    engine::Ref<ui::Button> info_button;
    engine::Ref<ui::Text> price;
    engine::Ref<ui::Text> left_amount_text;
    engine::Ref<engine::GameObject> buy_state;
    engine::Ref<engine::GameObject> collect_state;
    // Within the collect state: the collect button, or the wait for tomorrow with its time.
    engine::Ref<engine::GameObject> collect_content;
    engine::Ref<engine::GameObject> wait_block;
    engine::Ref<ui::Text> time_text;
    ShopPackType type = ShopPackType::x2Active;
    IAppType iappType = IAppType::ActiveX2Forefer;
    // What one daily collection gives (deliveries).
    int reward_amount = 0;

    PackData Data;
    ShopPackType Type() const { return type; }
    IAppType IappType() const { return iappType; }

    // Binds the buttons, once; the price is the store's text.
    void Init(const std::string& priceText);
    // IShopPackCard
    ShopPackType CardType() const override { return type; }
    IAppType CardProduct() const override { return iappType; }
    bool IsDaily() const override { return IsDelivery(); }
    int RewardAmout() const override { return reward_amount; }
    void Init(std::function<void()> buy, std::function<void()> info) override;
    void SetPackData(const PackData& record);
    // A purchase of the card's product is with the store: the buy button waits for it.
    void SetPurchasing(bool purchasing) override;
    bool Purchasing() const { return m_Purchasing; }
    void ListenRewardPeek();

protected:
    void OnDisable() override { StopTimer(); }
    void OnDestroy() override { StopTimer(); }

private:
    void StopTimer();
    void StartTimer(float seconds);
    bool IsDelivery() const { return type == ShopPackType::Delivery1 || type == ShopPackType::Delivery2; }
    void Bind();

    bool m_Bound = false;
    std::function<void()> m_BuyAction;
    std::function<void()> m_InfoAction;
    bool m_Purchasing = false;
    tween::TweenPtr m_TimerTween;
};
