/*
 * Shows one research offer with two prices and turns clicks on its two buttons into events, each
 * followed by an analytics entry. SetIcon decides the island, SetPrice stores both prices, and
 * UpdatePricesColor compares those stored values with the currency controllers. It can therefore
 * be called alone when a balance changes.
 */
#include "screens/Shop/ShopCardResearch.h"

#include <fmt/format.h>

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IAnalyticEvents.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"

void ShopCardResearch::Bind() {
    // With amount 1 the title is the plain text; with 10 the number goes into the titleMoreAmount
    // format.
    if (ui::Text* text = m_TitleText.Get())
        text->SetText(amount < 2 ? TextLocalizer::Localize(title) : CompositeFormat::Format(TextLocalizer::Localize(titleMoreAmount), {std::to_string(amount)}));
    if (m_Bound) return;
    m_Bound = true;
    engine::Ref<ShopCardResearch> self(this);
    if (ui::Button* soft = soft_button.Get())
        soft->onClick.AddListener([self] {
            if (!self) return;
            self->OnSoftBuy.Invoke(self.Get());
            self->Log("Coins");
        });
    if (ui::Button* hard = hard_button.Get())
        hard->onClick.AddListener([self] {
            if (!self) return;
            self->OnHardBuy.Invoke(self.Get());
            self->Log("Cash" + self->m_HardPrice.ToString());
        });
}

void ShopCardResearch::Log(const std::string& value) const {
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent(kAnalyticsEvent, {{fmt::format("ResearchPoints{0}", amount), value}}, services::AnalyticType::ProductAnalytics);
}

void ShopCardResearch::SetPrice(const Utility::Datas::BigIntegerWrapper& hard, const Utility::Datas::BigIntegerWrapper& soft) {
    // The prices are stored first because the colouring below reads the members, not the
    // arguments.
    m_HardPrice = hard;
    m_SoftPrice = soft;
    if (ui::Text* text = hard_price.Get()) text->SetText(hard.ToShortValue());
    if (ui::Text* text = soft_price.Get()) text->SetText(soft.ToShortValue());
    UpdatePricesColor();
}

void ShopCardResearch::UpdatePricesColor() {
    const auto* hard = HardCurrencyController::Instance();
    const auto* soft = SoftCurrencyController::Instance();
    // Without a controller the price counts as not affordable and takes the bad colour.
    if (ui::Text* text = hard_price.Get()) text->color = hard && hard->CanBuy(m_HardPrice) ? m_GoodTextColor : m_BadTextColor;
    if (ui::Text* text = soft_price.Get()) text->color = soft && soft->CanBuyAtIsland(m_SoftPrice, continent) ? m_GoodTextColor : m_BadTextColor;
}

void ShopCardResearch::SetIcon(const std::string& sprite, Island island, const std::string& priceSprite) {
    // The soft price is checked against this island's coins, and the colours are not refreshed
    // here, so SetPrice or UpdatePricesColor has to follow a change of island.
    continent = island;
    if (ui::Image* image = icon.Get()) image->sprite = sprite;
    if (ui::Image* image = priceIcon.Get()) image->sprite = priceSprite;
    if (engine::GameObject* glow = shine.Get()) glow->SetActive(amount > 1);
}
