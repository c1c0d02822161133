#pragma once
// Research points of one island on the shop page, sold for that island's coins or for gems.
// The card shows the prices, coloured by whether the wallet covers them, and forwards the two
// buys; the shop window carries them out.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"

class ShopCardResearch final : public engine::Component {
public:
    static constexpr const char* kAnalyticsEvent = "ShopResearchPoints";

    engine::Event<ShopCardResearch*> OnSoftBuy;
    engine::Event<ShopCardResearch*> OnHardBuy;

    // ---- set in the scene ----
    Island continent = Island::Island1;
    int amount = 1;
    engine::Ref<ui::Button> soft_button;
    engine::Ref<ui::Button> hard_button;
    engine::Ref<ui::Text> soft_price;
    engine::Ref<ui::Text> hard_price;
    engine::Ref<ui::Text> m_TitleText;
    // Localization keys: one point, and a format for more.
    std::string title = "Shop_Research_One";
    std::string titleMoreAmount = "Shop_Research_More";
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Image> priceIcon;
    engine::Ref<engine::GameObject> shine;
    ui::Color m_GoodTextColor{1, 1, 1, 1};
    ui::Color m_BadTextColor{0.55f, 0.05f, 0.05f, 1};

    Island Continent() const { return continent; }
    int Amount() const { return amount; }
    const Utility::Datas::BigIntegerWrapper& HardPriceValue() const { return m_HardPrice; }
    const Utility::Datas::BigIntegerWrapper& SoftPriceValue() const { return m_SoftPrice; }

    void SetPrice(const Utility::Datas::BigIntegerWrapper& hard, const Utility::Datas::BigIntegerWrapper& soft);
    // Good colour where the wallet covers the price, bad where it does not.
    void UpdatePricesColor();
    void SetIcon(const std::string& sprite, Island island, const std::string& priceSprite);
    // The title for the amount; binds the buttons the first time.
    void Bind();

private:
    void Log(const std::string& value) const;

    Utility::Datas::BigIntegerWrapper m_HardPrice;
    Utility::Datas::BigIntegerWrapper m_SoftPrice;
    bool m_Bound = false;
};
