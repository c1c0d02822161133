#pragma once
// A hard-currency pack on the shop page: how much it gives, the store's price and a buy
// button that is off while the store answers.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/HCIappConfig.h"

class ShopCardHardCur final : public engine::Component {
public:
    engine::Event<ShopCardHardCur*> OnBuyClick;

    // ---- set in the scene ----
    HCIappConfig config;
    engine::Ref<ui::Text> price;
    engine::Ref<ui::Text> m_PriceLabel;
    engine::Ref<ui::Button> button;

    void Init(const std::string& priceText);
    void SetPurchasing(bool purchasing);
    bool Purchasing() const { return m_Purchasing; }

private:
    bool m_Bound = false;
    bool m_Purchasing = false;
};
